#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/platform.h"
#include "platform/shared/ttf_fonts.h"
#include "runtime/clock.h"

namespace platform {

// What reached the speakers, as a test sees it.
struct SoundRecord {
    std::string name;
    sound::Mode mode;
    bool alert;
    std::int64_t at;  // virtual time of the request
    std::int64_t durationMs;
};

class RecordingAudio : public sound::AudioOut {
public:
    explicit RecordingAudio(runtime::Clock& clock) : clock_(clock) {}
    std::int64_t play(const sound::Playback& p) override {
        played.push_back({p.name, p.mode, p.alert, clock_.now(), p.durationMs});
        return p.durationMs;
    }
    std::vector<SoundRecord> played;

private:
    runtime::Clock& clock_;
};

// The machine for tests: a virtual clock, recorded sound, real fonts (from
// the files `fontFiles` finds), a screen of a chosen size and no display.
class HeadlessPlatform : public app::Platform {
public:
    HeadlessPlatform(FontFileFinder fontFiles, ui::Point screen) : screen_(screen), fonts_(fontFiles) {}

    runtime::Clock& clock() override { return clock_; }
    sound::AudioOut& audio() override { return audio_; }
    ui::Fonts& fonts() override { return fonts_; }
    ui::Point screenSize() override { return screen_; }
    bool appBuilderWindowExists() override { return appBuilderWindow; }
    void registerCursor(int number, const app::CursorImage& image) override { cursors[number] = image; }

    runtime::VirtualClock& virtualClock() { return clock_; }
    const runtime::VirtualClock& virtualClock() const { return clock_; }
    RecordingAudio& recorder() { return audio_; }
    const RecordingAudio& recorder() const { return audio_; }

    bool appBuilderWindow = false;
    std::map<int, app::CursorImage> cursors;

private:
    ui::Point screen_;
    runtime::VirtualClock clock_;
    RecordingAudio audio_{clock_};
    TtfFonts fonts_;
};

}  // namespace platform
