#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/geometry.h"

namespace ui {

class Window;
class Canvas;

enum class Kind { Panel, Picture, Shape, Label, Bevel, Gauge, PaintBox };

// Cursor numbers: 0 the arrow, 1 the system's pointing hand; 20 and 21 are
// the game's own hands registered at start-up.
namespace cursors {
constexpr int arrow = 0;
constexpr int handPoint = 1;
constexpr int hand = 20;
constexpr int hand2 = 21;
}  // namespace cursors

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    int x = 0;  // relative to the element that gets the event
    int y = 0;
    bool shift = false;
    bool ctrl = false;
    bool leftHeld = false;  // the left button is down (during a move, too)
};

class Element;
using ClickHandler = std::function<void(Element& sender)>;
using MouseHandler = std::function<void(Element& sender, const MouseEvent&)>;

// Anything shown in a window: bounds relative to its parent, visibility, a
// free Tag and Hint, a cursor and the handlers of its events. Children are
// painted and hit in creation order, later ones on top.
class Element {
public:
    Element(Kind kind, std::string name, Rect bounds);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    const Rect& bounds() const { return bounds_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setBounds(const Rect& r);
    void setLeft(int v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
    void setTop(int v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
    void moveTo(int left, int top) { setBounds({left, top, bounds_.width, bounds_.height}); }
    void setSize(int width, int height) { setBounds({bounds_.left, bounds_.top, width, height}); }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }

    int tag = 0;
    std::string hint;
    int cursor = cursors::arrow;

    ClickHandler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    Element* parent() const { return parent_; }
    Window* window() const { return window_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    // Moves a child to the end of its parent's list: painted last, hit first.
    void bringToFront();

    // The element's rectangle in window coordinates.
    Rect windowRect() const;
    // Shown itself and all its parents shown.
    bool showing() const;
    // Asks the window to repaint the element's area.
    void invalidate() const;

    virtual void paint(Canvas& canvas) const = 0;
    // Paints every pixel of its bounds whatever lies beneath, so that what
    // it covers need not be painted first.
    virtual bool opaque() const { return false; }
    // Called when the bounds changed size.
    virtual void resized() {}

private:
    friend class Window;
    Kind kind_;
    std::string name_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    Element* parent_ = nullptr;
    Window* window_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
};

}  // namespace ui
