#pragma once
#include "runtime/event_loop.h"
#include "runtime/timer.h"
#include "ui/window.h"

namespace app {

// The splash window: black, covering the screen, created first and so the
// program's main window; closing it ends the program. It carries the intro
// and the exit timer.
class TForm2 {
public:
    TForm2(runtime::EventLoop& loop, ui::Point screenSize);

    ui::Window window;
    runtime::Timer Timer1;  // the intro's first tick
    runtime::Timer Timer3;  // logo scroll
    runtime::Timer Timer4;  // title scroll
    runtime::Timer Timer2;  // exit timer

    // Closing the main window ends the program.
    void FormClose();
    void Timer2Timer();
    bool minimised() const { return minimised_; }

private:
    runtime::EventLoop& loop_;
    bool minimised_ = false;
};

}  // namespace app
