#include "app/unit2.h"

namespace app {

TForm2::TForm2(runtime::EventLoop& loop, ui::Point screenSize)
    : window("Form2", screenSize.x, screenSize.y, ui::colors::black),
      Timer1(loop.scheduler(), "Timer1", 1000, true),
      Timer3(loop.scheduler(), "Timer3", 100, false),
      Timer4(loop.scheduler(), "Timer4", 100, false),
      Timer2(loop.scheduler(), "Timer2", 500, false),
      loop_(loop) {
    window.setVisible(true);
    Timer2.onTimer = [this] { Timer2Timer(); };
}

void TForm2::FormClose() {
    minimised_ = true;
    loop_.quit(0);
}

void TForm2::Timer2Timer() {
    // an error box still open (a progress file that could not be saved) is
    // read before the program goes; the timer asks again on its next tick
    if (loop_.errorBoxes().open()) return;
    Timer2.setEnabled(false);
    FormClose();
}

}  // namespace app
