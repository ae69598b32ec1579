#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/bitmap.h"
#include "ui/element.h"
#include "ui/fonts.h"

namespace ui {

struct KeyEvent {
    int key = 0;  // virtual key code: 27 Esc, 37 … 40 the arrows
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
using KeyHandler = std::function<void(const KeyEvent&)>;

// A top-level window: a client area in a colour, its elements, and the
// surface they are painted into. Painting is deferred: changes mark a dirty
// area, paint() repaints it. Pixels drawn straight onto the surface stay
// until something repaints them.
class Window {
public:
    Window(std::string name, int width, int height, Color color);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The client size changes, e.g. when the window is maximised.
    void resize(int width, int height);
    Color color() const { return color_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }

    KeyHandler onKeyDown;
    KeyHandler onKeyUp;
    // Told at once when the window is shown or hidden, also in the middle of
    // a handler, so that the screen follows before a sound holds the thread.
    std::function<void(Window&)> onVisibilityChanged;

    // Adds an element under `parent` (or the window itself) as the topmost
    // one; a name another element has, in any letter case, is refused
    // (std::logic_error).
    template <class T, class... Args>
    T& add(Element* parent, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(parent, std::move(owned));
        return ref;
    }
    const std::vector<std::unique_ptr<Element>>& elements() const { return roots_; }

    // Lookup by name, ignoring letter case; nullptr when no element has it.
    Element* find(std::string_view name) const;
    // For names the game's own code fixes: a missing one is a programming fault.
    template <class T>
    T& get(std::string_view name) const {
        return dynamic_cast<T&>(require(name));
    }
    Element& require(std::string_view name) const;

    // The topmost showing element under a point in client coordinates, also
    // where its picture is see-through. nullptr over the bare window.
    Element* hit(Point p) const;

    void invalidate(const Rect& r);
    void invalidateAll() { invalidate({0, 0, width_, height_}); }
    bool needsPaint() const { return !dirty_.empty(); }
    // Repaints the dirty area; returns it (empty when nothing was painted).
    Rect paint();
    // Paints everything into `target` regardless of what is dirty.
    void paintAll(Bitmap& target) const;
    Bitmap& surface() { return surface_; }
    const Bitmap& surface() const { return surface_; }
    // Marks an area where pixels were drawn straight onto the surface, so
    // that it reaches the screen; takeTouched() hands it over once.
    void touch(const Rect& r) { touched_ = unite(touched_, intersect(r, {0, 0, width_, height_})); }
    bool touched() const { return !touched_.empty(); }
    Rect takeTouched() { return std::exchange(touched_, Rect{}); }

    void setFonts(Fonts* fonts) { fonts_ = fonts; }
    Fonts* fonts() const { return fonts_; }

    // Panels with a first-display handler that are now showing on this
    // visible window for the first time; each is returned once only.
    std::vector<Element*> takeFirstDisplays();

private:
    friend class Element;
    void adopt(Element* parent, std::unique_ptr<Element> e);
    void paintArea(Bitmap& target, const Rect& area) const;

    std::string name_;
    int width_, height_;
    Color color_;
    bool visible_ = false;
    bool enabled_ = true;
    std::vector<std::unique_ptr<Element>> roots_;
    std::vector<Element*> all_;
    Bitmap surface_;
    Rect dirty_;
    Rect touched_;
    Fonts* fonts_ = nullptr;
    std::vector<Element*> displayedPanels_;
};

}  // namespace ui
