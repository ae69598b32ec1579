#pragma once
#include <cstdint>
#include <string>

struct Mix_Chunk;

namespace platform {

// With PUMMELNEST_SOUND_TIMES set, the game tells on standard error, in
// milliseconds of SDL's clock, when a mouse button was released, when each
// sound was asked for, when the mixer first mixed it and first handed a
// non-silent sample of it to the audio driver, and how much of a sound a
// new one cut off. bench/answer_time.sh reads these lines.
namespace sound_times {

bool enabled();
void click(std::uint32_t ticks);
// Call right before the chunk is started on the halted channel 0; `waited`
// for a sound the game waits for.
void starting(const std::string& name, const Mix_Chunk& chunk, bool waited);
// Call right before channel 0 is halted for the next sound.
void halting();

}  // namespace sound_times

}  // namespace platform
