#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// What the audio device has taken of the sound it plays: milliseconds of
// sound, and whether that is all of it.
struct DeviceProgress {
    std::int64_t ms = 0;
    bool whole = false;
};

// The real time a waited-for sound stood still. The game waits for a sound
// by the clock, for as long as it lasts; where the whole program was
// stopped meanwhile (SIGSTOP, a terminal's job control, a debugger) the
// clock went on but the device played nothing, and after the stop the sound
// goes on where it stood. Such a stop shows as a jump of real time between
// two looks while the device took little or nothing of a sound it still
// had; that time is added to the wait, so that the sound is heard whole
// before the next one starts. Time in which the device went on (a busy
// machine kept only the game's loop waiting) is not added, nor is a device
// that does not move while the loop looks on: such a wait ends by the clock.
class SoundWait {
public:
    // A gap between two looks this long or longer is a jump; the loop looks
    // far more often while it waits.
    static constexpr std::int64_t jumpMs = 200;

    // `realMs`: a real clock's milliseconds; `device`: nothing without one.
    SoundWait(std::int64_t realMs, std::optional<DeviceProgress> device) : lastMs_(realMs), last_(device) {}

    // Another look.
    void look(std::int64_t realMs, std::optional<DeviceProgress> device);
    // The real milliseconds the sound stood still so far.
    std::int64_t stoppedMs() const { return stoppedMs_; }

private:
    std::int64_t lastMs_;
    std::optional<DeviceProgress> last_;
    std::int64_t stoppedMs_ = 0;
};

}  // namespace platform
