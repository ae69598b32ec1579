/*
 * Hands out one process-wide count by reference, for changing in place.
 */
#include "games/eggs/state.h"

namespace games::eggs {

namespace {
int eggsFound = 0;
}  // namespace

int& eggCounter() { return eggsFound; }

}  // namespace games::eggs
