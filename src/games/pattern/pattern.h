#pragma once
#include "games/module.h"

// The pattern game: continue a row of fruit by picking the missing one.
namespace games::pattern {

extern const Module module;

}  // namespace games::pattern
