/*
 * Plays a randomly drawn sound from the praise or the oops set, both through one shared draw.
 */
#include "sound/feedback.h"

#include <span>

#include "assets/file_names.h"

namespace sound {

namespace {

void draw(std::span<const std::string_view> set, SoundService& sounds, runtime::Random& random, Rule rule, Mode mode) {
    // One more than the set holds, leaving 0 for no sound: with five sounds the bound is 6, and a
    // 3 plays set[2].
    const int bound = int(set.size()) + 1;
    int r = random.draw(bound);
    while (rule == Rule::Redraw && r == 0) r = random.draw(bound);
    if (r != 0) sounds.play(set[std::size_t(r - 1)], mode);
}

}  // namespace

void praiseDraw(SoundService& sounds, runtime::Random& random, Rule rule, Mode mode) {
    draw(assets::sounds::praise, sounds, random, rule, mode);
}

void oopsDraw(SoundService& sounds, runtime::Random& random, Rule rule, Mode mode) {
    draw(assets::sounds::oops, sounds, random, rule, mode);
}

}  // namespace sound
