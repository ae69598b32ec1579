#pragma once
#include "runtime/random.h"
#include "sound/sound_service.h"

namespace sound {

// Redraw: draw again on 0, so there is always a sound. Silence: a 0 plays nothing.
enum class Rule { Redraw, Silence };

// Praise after a right answer: "guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav".
void praiseDraw(SoundService& sounds, runtime::Random& random, Rule rule, Mode mode);
// Oops after a wrong answer: "fast.wav", "traurig.wav", "ups.wav", "falscH.wav".
void oopsDraw(SoundService& sounds, runtime::Random& random, Rule rule, Mode mode);

}  // namespace sound
