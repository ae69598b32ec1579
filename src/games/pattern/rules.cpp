#include "games/pattern/rules.h"

#include <algorithm>

namespace games::pattern {

namespace {

// Stage 0 follows a win or leaving: it plays like stage 1 and never moves on.
constexpr std::array<Stage, lastStage + 1> stages{{
    {{1, 0, 1, 0, 1, 0, 1, 0}, twoChoicesFrameWidth, false},  // 0
    {{1, 0, 1, 0, 1, 0, 1, 0}, twoChoicesFrameWidth, false},  // 1: A B A B A B A ?
    {{1, 0, 0, 1, 0, 0, 1, 0}, twoChoicesFrameWidth, false},  // 2: A B B A B B A ?
    {{1, 1, 0, 0, 1, 1, 0, 0}, twoChoicesFrameWidth, false},  // 3: A A B B A A B ?
    {{1, 0, 2, 1, 0, 2, 1, 0}, 137, true},                   // 4: A B C A B C A ?
    {{1, 0, 2, 2, 1, 0, 2, 2}, 137, true},                   // 5: A B C C A B C ?
}};

}  // namespace

const Stage& stageRules(int stage) { return stages[std::size_t(std::clamp(stage, 0, lastStage))]; }

int Fruits::bySlot(int slot) const {
    switch (slot) {
        case 1: return first;
        case 0: return second;
        case 2: return third;
    }
    return 0;
}

Fruits drawThreeDifferentFruits(runtime::Random& random) {
    Fruits f;
    do {
        f.first = 1 + random.draw(5);
        f.second = 1 + random.draw(5);
        f.third = 1 + random.draw(5);
    } while (f.first == f.second || f.first == f.third || f.second == f.third);
    return f;
}

}  // namespace games::pattern
