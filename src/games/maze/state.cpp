#include "games/maze/state.h"

#include <map>

namespace games::maze {

namespace {

// One set per game window: tests run several games in one process.
std::map<const app::TForm1*, Values>& valuesByWindow() {
    static std::map<const app::TForm1*, Values> all;
    return all;
}

}  // namespace

Values& values(app::Context& ctx) { return valuesByWindow()[&ctx.form1]; }

void startValues(app::Context& ctx) {
    values(ctx) = Values{.beetleStep = {}, .feindStep = -birdSpeed, .feind2Step = -birdSpeed, .level = 0};
}

}  // namespace games::maze
