#pragma once
#include "games/module.h"

// The maze: steer the beetle past the birds to the house.
namespace games::maze {

extern const Module module;

}  // namespace games::maze
