/*
 * Joins the games' module records in one fixed table, which the lookups by leave code and the
 * combined timer list both walk in order.
 */
#include "games/module.h"

#include "games/eggs/eggs.h"
#include "games/maze/maze.h"
#include "games/pattern/pattern.h"
#include "games/shapes/shapes.h"
#include "games/words/words.h"

namespace games {

namespace {

// Holds only addresses, so it is ready before main whatever order the modules are initialised in.
constexpr const Module* table[] = {
    &pattern::module, &shapes::module, &eggs::module, &maze::module, &words::module,
};

}  // namespace

std::span<const Module* const> all() { return table; }

std::vector<app::TimerRow> timers() {
    std::vector<app::TimerRow> rows;
    for (const Module* m : table) rows.insert(rows.end(), m->timers.begin(), m->timers.end());
    return rows;
}

const Module* byLeaveCode(int code) {
    for (const Module* m : table)
        if (m->leaveCode == code) return m;
    return nullptr;
}

}  // namespace games
