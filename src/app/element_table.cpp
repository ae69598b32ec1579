/*
 * Turns table rows into the elements of a window. addElements hands its rows one by one to
 * addElement, which lets create build the element from the fields of its kind and then sets what
 * all kinds share: visibility, cursor and hint. inStackingOrder merges rows of several tables into
 * one list that addElements can take.
 */
#include "app/element_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/catalogue.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"

namespace app {

namespace {

ui::PictureFlags pictureFlags(const ElementRow& row) {
    // With storedLooks set, the row's own `picture` flags are ignored; a name without a stored
    // picture gets default flags.
    if (!row.storedLooks) return row.picture;
    const assets::ResourcePicture* stored = assets::findResourcePicture(row.name);
    return stored ? stored->flags : ui::PictureFlags{};
}

ui::FontSpec fontSpec(const FontRow& f) {
    return {.family = std::string(f.family), .height = f.height, .bold = f.bold, .underline = f.underline};
}

ui::Element& create(ui::Window& window, ui::Element* parent, const ElementRow& row) {
    const std::string name(row.name);
    switch (row.kind) {
        case ui::Kind::Picture:
            return window.add<ui::Picture>(parent, name, row.bounds, pictureFlags(row));
        case ui::Kind::Shape:
            return window.add<ui::Shape>(parent, name, row.bounds, row.shape);
        case ui::Kind::Label: {
            auto& label = window.add<ui::Label>(parent, name, row.bounds, std::string(row.caption), fontSpec(row.font), row.color);
            // The row says opaque and the label says transparent, hence the negation; a row that
            // sets neither gives a transparent label.
            label.transparent = !row.opaque;
            label.background = row.background;
            return label;
        }
        case ui::Kind::Panel: {
            auto& panel = window.add<ui::Panel>(parent, name, row.bounds, row.color);
            panel.raisedEdge = row.raisedEdge;
            return panel;
        }
        case ui::Kind::Bevel:
            return window.add<ui::Bevel>(parent, name, row.bounds, row.bevel);
        case ui::Kind::Gauge:
            return window.add<ui::Gauge>(parent, name, row.bounds, 0, row.full, row.color, row.needle);
        case ui::Kind::PaintBox:
            return window.add<ui::PaintBox>(parent, name, row.bounds);
    }
    // Every case returns, so only a kind without a case gets here.
    throw std::logic_error("element " + name + " has no kind");
}

}  // namespace

ui::Element& addElement(ui::Window& window, ui::Element* parent, const ElementRow& row) {
    ui::Element& e = create(window, parent, row);
    e.setVisible(row.shown);
    e.cursor = row.cursor;
    e.hint = std::string(row.hint);
    return e;
}

void addElements(ui::Window& window, ui::Element* parent, std::span<const ElementRow> rows) {
    for (const ElementRow& row : rows) addElement(window, parent, row);
}

// The sort is stable, so rows with equal places keep the order they came in: A, B, C at places 2,
// 1, 2 come out as B, A, C, with C created last.
std::vector<ElementRow> inStackingOrder(std::vector<StackedRow> rows) {
    // the browser's library has no std::ranges::sort yet
    std::stable_sort(rows.begin(), rows.end(), [](const StackedRow& a, const StackedRow& b) { return a.stacking < b.stacking; });
    std::vector<ElementRow> ordered;
    for (const StackedRow& r : rows) ordered.push_back(r.row);
    return ordered;
}

}  // namespace app
