/*
 * Takes one input event or due timer at a time and runs its handler inside guard, which turns
 * exceptions into an error box or a logged mistake. dispatchOne picks the work: queued input goes
 * before timers, and an open error box swallows input other than its own closing, while timers
 * keep ticking. After either kind of work afterHandler delivers pending first displays and runs
 * the afterEachHandler hook. Once quit has set an exit status, dispatchOne does nothing more.
 */
#include "runtime/event_loop.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "runtime/error.h"

#include "ui/panel.h"
#include "ui/touch_target.h"

namespace runtime {

// The bad_alloc clause must stand before the one for std::exception, its base class, as the first
// match wins. Errors shown in the box return true, so to callers they count as success.
bool EventLoop::guard(const std::function<void()>& handler, std::string_view doing) {
    std::string mistake;
    try {
        handler();
        return true;
    } catch (const Error& error) {
        errorBoxes_.show(error.what());
        return true;
    } catch (const std::bad_alloc&) {
        // the library's own text is no German sentence
        errorBoxes_.show("Zu wenig Arbeitsspeicher");
        return true;
    } catch (const std::exception& ex) {
        mistake = std::string(doing) + ": " + ex.what();
    } catch (...) {
        mistake = std::string(doing) + ": an exception of unknown type";
    }
    std::cerr << "pummelnest: programming mistake in " << mistake << std::endl;
    mistakes_.push_back(std::move(mistake));
    return false;
}

void EventLoop::guardVital(const std::function<void()>& handler, std::string_view doing) {
    if (!guard(handler, doing)) endForMistake(std::string(doing) + " went wrong");
}

// Ends as the window manager's close does, keeping the progress; where even
// that goes wrong, the loop ends all the same.
void EventLoop::endForMistake(std::string_view why) {
    // Once a status is set, a later mistake neither runs cannotGoOn again nor replaces the status.
    if (exitStatus_) return;
    std::cerr << "pummelnest: " << why << "; the game can't go on and ends, keeping the progress" << std::endl;
    if (cannotGoOn) guard(cannotGoOn, "the end after a programming mistake");
    if (!exitStatus_) quit(1);
}

bool EventLoop::dispatchOne() {
    if (exitStatus_) return false;
    if (!queue_.empty()) {
        // A copy, since pop_front destroys the element that front() refers to.
        InputEvent e = queue_.front();
        queue_.pop_front();
        const bool release = e.type == InputEvent::Type::Mouse && e.action == MouseAction::Up;
        if (e.type == InputEvent::Type::CloseBox)
            errorBoxes_.close();
        else if (errorBoxes_.open()) {
            // the game windows take no input while the box is open; a button
            // released meanwhile still ends the capture
            if (release) captured_ = nullptr;
        } else if (e.type == InputEvent::Type::Mouse)
            handleMouse(e);
        else
            handleKey(e);
        afterHandler();
        return true;
    }
    Timer* t = scheduler_.next();
    if (!t || t->due() > clock_.now()) return false;
    fireTimer(*t);
    afterHandler();
    return true;
}

std::optional<std::int64_t> EventLoop::nextDue() const {
    if (Timer* t = scheduler_.next()) return t->due();
    return std::nullopt;
}

void EventLoop::fireTimer(Timer& t) {
    // Set before the handler runs, so that a new interval or a restart made by the handler has the
    // last word on the due time.
    scheduler_.ticking(t);
    if (!t.onTimer) return;
    // Counts failures in a row: fail, clean, fail gives 1, 0, 1 and the game goes on, while fail,
    // fail gives 2 and ends it. A runtime::Error shown in the box counts as clean.
    int& failed = failedTicks_[&t];
    failed = guard(t.onTimer, t.name() + " tick") ? 0 : failed + 1;
    if (failed >= 2) endForMistake(t.name() + " fails on every tick");
}

void EventLoop::afterHandler() {
    // A panel's first-display event comes once it is showing on a shown window.
    for (ui::Window* w : windows_)
        for (ui::Element* panel : w->takeFirstDisplays()) {
            auto& handler = static_cast<ui::Panel*>(panel)->onResize;
            guard([&] { handler(*panel); }, panel->name() + " first display");
        }
    if (afterEachHandler) guard(afterEachHandler, "the step after a handler");
}

void EventLoop::handleMouse(const InputEvent& e) {
    ui::Window& w = *e.window;
    if (!w.visible() || !w.enabled()) {
        if (e.action == MouseAction::Up) captured_ = nullptr;
        return;
    }
    // Within its window a captured element gets moves and the release even with the pointer
    // outside it, so no hit test is made then.
    const bool heldByCapture = captured_ && capturedWindow_ == &w;
    ui::Element* target = heldByCapture ? captured_ : ui::touchTarget(w, e.point, e.touchReach);
    if (!target || !ui::reactsToMouse(*target)) {
        if (e.action == MouseAction::Up) captured_ = nullptr;
        return;
    }
    const ui::Rect r = target->windowRect();
    // Positions are relative to the target and can be negative under capture: the pointer at x 90
    // with the target's left at 100 gives -10.
    ui::MouseEvent me{e.button, e.point.x - r.left, e.point.y - r.top, e.shift, false, e.leftHeld};
    switch (e.action) {
        case MouseAction::Down:
            captured_ = target;
            capturedWindow_ = &w;
            if (target->onMouseDown) guard([&] { target->onMouseDown(*target, me); }, target->name() + " mouse down");
            break;
        case MouseAction::Move:
            if (target->onMouseMove) guard([&] { target->onMouseMove(*target, me); }, target->name() + " mouse move");
            break;
        case MouseAction::Up: {
            captured_ = nullptr;
            // the click comes first, when the button is released over the
            // element itself, or a finger within its touch area
            if (heldByCapture && e.button == ui::MouseButton::Left && target->onClick && ui::touchArea(*target, e.touchReach).contains(e.point))
                guard([&] { target->onClick(*target); }, target->name() + " click");
            if (target->onMouseUp) guard([&] { target->onMouseUp(*target, me); }, target->name() + " mouse up");
            break;
        }
    }
}

void EventLoop::handleKey(const InputEvent& e) {
    if (!keyWindow_) return;
    // dispatchOne deals with CloseBox itself, so here whatever isn't KeyDown is KeyUp.
    auto& handler = e.type == InputEvent::Type::KeyDown ? keyWindow_->onKeyDown : keyWindow_->onKeyUp;
    if (handler) guard([&] { handler(e.key); }, keyWindow_->name() + (e.type == InputEvent::Type::KeyDown ? " key down" : " key up"));
}

}  // namespace runtime
