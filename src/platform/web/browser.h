#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ui/geometry.h"

// What the game needs of the page it runs in, beyond what SDL gives.
namespace platform::browser {

// The page's visible area in CSS pixels.
ui::Point viewportSize();
// Device pixels per CSS pixel (2 on many tablets and phones).
double pixelRatio();
// Gives the canvas `pixels` pixels, shown `css` CSS pixels large.
void sizeCanvas(ui::Point pixels, ui::Point css);
// Tells the page where the game window and the pad of on-screen keys lie on
// the canvas, in canvas pixels (for its tests).
void showLayout(const ui::Rect& game, const ui::Rect& pad);
// Tells the page the text of the error box that is up ("" for none), for its tests.
void showBox(const std::string& text);
// Puts the area of a frame of RGBA pixels onto the canvas.
void putPixels(const std::uint32_t* frame, ui::Point size, const ui::Rect& area);

// What the program waits for, as the page tells it to its tests.
enum class Waiting { Input, Sound };

// Lets the page run until input comes (a pointer, a key, the page's size or
// visibility changing) or `timeoutMs` have passed; a negative timeout waits
// for input only. The program's stack is kept meanwhile.
void waitForInput(int timeoutMs, Waiting what = Waiting::Input);

// Shows the start screen and waits until it is clicked; the page's audio may
// play from then on. Returns at once the first time if the click came while
// the game was still loading.
void awaitStart();

// Whether the page is out of sight (another tab, a sleeping device): its
// sound is stopped meanwhile, and the game should stand still.
bool pageHidden();
// Whether the device takes touches (a tablet, a phone, a touch screen).
bool hasTouch();

// How a sound's samples are laid out: interleaved channels, each sample
// `sampleBytes` long (1: unsigned; 2, 3, 4: signed little-endian
// integers, or 4: floating point).
struct SampleFormat {
    int channels, rate, sampleBytes;
    bool floating;
};
// Plays samples in the page's audio, cutting off the sound playing; a loop
// plays until the next sound.
void playSamples(std::span<const std::uint8_t> samples, const SampleFormat& format, bool loop);

// Whether some of the game's files are still on their way to the page.
bool filesPending();
// Waits until they have come, showing the page's sign that the game is coming.
void awaitFiles();

// Starts writing the progress folder through to the browser's storage;
// writes asked for while one runs follow it.
void saveStorage();
// Waits until every write to the browser's storage has ended.
void awaitStorage();
// The progress file whose write to the browser's storage failed: told once
// a visit (nothing otherwise, and ever after).
std::optional<std::string> takeStorageFailure();

}  // namespace platform::browser
