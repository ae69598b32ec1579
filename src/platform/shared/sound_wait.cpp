#include "platform/shared/sound_wait.h"

namespace platform {

void SoundWait::look(std::int64_t realMs, std::optional<DeviceProgress> device) {
    const std::int64_t gap = realMs - lastMs_;
    // a sound the device has all of now was played meanwhile, not stopped
    if (gap >= jumpMs && last_ && !last_->whole && device && !device->whole) {
        const std::int64_t played = device->ms - last_->ms;
        if (gap > played) stoppedMs_ += gap - played;
    }
    lastMs_ = realMs;
    last_ = device;
}

}  // namespace platform
