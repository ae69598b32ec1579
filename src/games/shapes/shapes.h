#pragma once
#include "games/module.h"

// The shape puzzle: red pieces dragged onto the yellow outline of a locomotive.
namespace games::shapes {

extern const Module module;

}  // namespace games::shapes
