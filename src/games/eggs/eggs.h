#pragma once
#include "games/module.h"

// The egg hunt: find the eggs in a picture by clicking them.
namespace games::eggs {

extern const Module module;

}  // namespace games::eggs
