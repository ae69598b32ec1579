#pragma once
#include "games/module.h"

// The word puzzle: coloured letters dragged onto "Osterhase" and "Osterei".
namespace games::words {

extern const Module module;

}  // namespace games::words
