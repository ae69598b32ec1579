#include "sound/feedback.h"

#include <array>

namespace sound {

namespace {

constexpr std::array<const char*, 5> praise{"guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"};
constexpr std::array<const char*, 4> oops{"fast.wav", "traurig.wav", "ups.wav", "falscH.wav"};

template <std::size_t N>
void draw(const std::array<const char*, N>& set, SoundService& sounds, runtime::Random& random, Rule rule, Mode mode) {
    int r = random.draw(int(N) + 1);
    while (rule == Rule::Redraw && r == 0) r = random.draw(int(N) + 1);
    if (r != 0) sounds.play(set[std::size_t(r - 1)], mode);
}

}  // namespace

void praiseDraw(SoundService& sounds, runtime::Random& random, Rule rule, Mode mode) {
    draw(praise, sounds, random, rule, mode);
}

void oopsDraw(SoundService& sounds, runtime::Random& random, Rule rule, Mode mode) {
    draw(oops, sounds, random, rule, mode);
}

}  // namespace sound
