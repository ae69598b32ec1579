// Looks at the X screen and asks the game's window, for the end-to-end tests:
// quicker than a screenshot, and able to wait for a state without sleeping
// longer than it takes to come.
//
//   x_probe ping WINDOW MS           whether the program answers the window
//                                    manager's ping (_NET_WM_PING) within MS;
//                                    it answers only while its loop runs, not
//                                    while a handler or a sound it waits for
//                                    holds it
//   x_probe idle WINDOW MS           waits until the program answers two pings
//                                    in a row at once, the second sent a moment
//                                    after the first: whatever was sent to it
//                                    before has been handled, every sound it
//                                    waited for included
//   x_probe busy WINDOW HOLD_MS MS   waits until a ping goes unanswered for
//                                    HOLD_MS: something holds the program
//   x_probe close WINDOW             asks the window to close as a window
//                                    manager's close (Alt+F4) does: the
//                                    WM_DELETE_WINDOW message
//   x_probe pixel X Y                prints the colour at (X, Y) of the screen
//                                    as "srgb(r,g,b)"
//   x_probe sum X Y W H              prints a checksum of that part of the screen
//   x_probe wait MS X Y COLOUR …     waits until the pixel at (X, Y) is COLOUR,
//                                    or any of several such pixels; prints the
//                                    number (1 …) of the one that is
//   x_probe drawn MS                 waits until anything but black is on the screen
//   x_probe still MS QUIET_MS X Y W H  waits until that part of the screen has
//                                    not changed for QUIET_MS
//
// COLOUR is "srgb(r,g,b)", "red" (strongly red: r > 180, g < 100, b < 100),
// or either after "!" for any other colour. Coordinates are the screen's.
// Exit status: 0 done, or the state came in time; 1 it did not come in time;
// 2 no display, a window that is gone, or bad use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often the screen is looked at while waiting: a pixel is cheap, a
// region of the game window about a millisecond.
constexpr milliseconds pixelPoll{3};
constexpr milliseconds regionPoll{10};
// An answer this quick comes from the loop itself: the game's shortest
// sound that it waits for lasts about half a second, so a ping sent while
// one plays is answered later than this.
constexpr milliseconds prompt{100};
// Between two sounds of one handler the program reads the events that came
// meanwhile, and answers a ping as long as more events keep coming: pings
// sent one right after the other could all be answered there. The next
// ping waits this long, so that it finds the next sound playing.
constexpr milliseconds pingSpacing{30};

Display* display = nullptr;

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: x_probe ping WINDOW MS | idle WINDOW MS | busy WINDOW HOLD_MS MS | close WINDOW | pixel X Y | sum X Y W H |\n"
                 "               wait MS X Y COLOUR [X Y COLOUR …] | drawn MS | still MS QUIET_MS X Y W H\n");
    std::exit(2);
}

// A window that is gone can't answer, and a place off the screen has no colour.
int xError(Display* d, XErrorEvent* e) {
    char text[256];
    XGetErrorText(d, e->error_code, text, sizeof text);
    std::fprintf(stderr, "x_probe: %s\n", text);
    std::exit(2);
}

long number(const char* text) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 0);
    if (!*text || *end) usage();
    return n;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Shifts an 8-bit channel out of a pixel by its mask.
int channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long bits = mask >> shift;
    return int(((pixel >> shift) & bits) * 255 / bits);
}

// The screen's pixels in a rectangle, row by row.
std::vector<Rgb> grab(int x, int y, int w, int h) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "x_probe: no picture of %dx%d+%d+%d\n", w, h, x, y);
        std::exit(2);
    }
    std::vector<Rgb> pixels;
    pixels.reserve(std::size_t(w) * std::size_t(h));
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const unsigned long p = XGetPixel(image, col, row);
            pixels.push_back({channel(p, image->red_mask), channel(p, image->green_mask), channel(p, image->blue_mask)});
        }
    XDestroyImage(image);
    return pixels;
}

Rgb pixelAt(int x, int y) { return grab(x, y, 1, 1).front(); }

std::string text(Rgb c) { return "srgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

// FNV-1a over the pixels' bytes.
std::uint64_t checksum(int x, int y, int w, int h) {
    std::uint64_t sum = 14695981039346656037ull;
    for (const Rgb& c : grab(x, y, w, h))
        for (int v : {c.r, c.g, c.b}) sum = (sum ^ std::uint64_t(v)) * 1099511628211ull;
    return sum;
}

struct Colour {
    bool negated = false;
    bool red = false;  // strongly red rather than one exact colour
    Rgb exact{};

    bool matches(Rgb c) const {
        const bool is = red ? c.r > 180 && c.g < 100 && c.b < 100 : c == exact;
        return is != negated;
    }
};

Colour parseColour(const char* arg) {
    Colour c;
    if (*arg == '!') {
        c.negated = true;
        ++arg;
    }
    if (std::strcmp(arg, "red") == 0) {
        c.red = true;
        return c;
    }
    char end = 0;
    if (std::sscanf(arg, "srgb(%d,%d,%d%c", &c.exact.r, &c.exact.g, &c.exact.b, &end) != 4 || end != ')') usage();
    return c;
}

// Calls `done` every `poll` until it is true (0) or `ms` have passed (1).
template <class F>
int waitFor(long ms, milliseconds poll, F done) {
    const auto deadline = Clock::now() + milliseconds(ms);
    for (;;) {
        if (done()) return 0;
        if (Clock::now() >= deadline) return 1;
        std::this_thread::sleep_for(poll);
    }
}

// Sends the window manager's ping to `window` and waits up to `ms` for the
// answer, which goes to the root window. Our own token tells our answer from
// a window manager's, and from a late answer to an earlier ping.
bool ping(Window window, long ms) {
    static long sent = 0;
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    const long token = long((Clock::now().time_since_epoch().count() + ++sent) & 0x7fffffff);

    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(pingAtom);
    e.xclient.data.l[1] = token;
    e.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);

    const auto deadline = Clock::now() + milliseconds(ms);
    for (;;) {
        while (XPending(display)) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols && answer.xclient.data.l[0] == long(pingAtom) &&
                answer.xclient.data.l[1] == token && answer.xclient.window == root)
                return true;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

void askToClose(Window window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
    XSync(display, False);
}

int idle(Window window, long ms) {
    const auto deadline = Clock::now() + milliseconds(ms);
    int quick = 0;
    while (quick < 2) {
        if (quick) std::this_thread::sleep_for(pingSpacing);
        const auto sent = Clock::now();
        const long left = std::chrono::duration_cast<milliseconds>(deadline - sent).count();
        if (left <= 0 || !ping(window, left)) return 1;
        quick = Clock::now() - sent < prompt ? quick + 1 : 0;
    }
    return 0;
}

int busy(Window window, long holdMs, long ms) {
    const auto deadline = Clock::now() + milliseconds(ms);
    while (Clock::now() < deadline) {
        if (!ping(window, holdMs)) return 0;
        std::this_thread::sleep_for(regionPoll);
    }
    return 1;
}

int still(long ms, long quietMs, int x, int y, int w, int h) {
    std::uint64_t last = checksum(x, y, w, h);
    auto since = Clock::now();
    return waitFor(ms, regionPoll, [&] {
        const std::uint64_t now = checksum(x, y, w, h);
        if (now != last) {
            last = now;
            since = Clock::now();
        }
        return Clock::now() - since >= milliseconds(quietMs);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage();
    const std::string command = argv[1];
    const int n = argc - 2;
    char** a = argv + 2;
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: no display\n");
        return 2;
    }
    XSetErrorHandler(xError);
    // the pings' answers are sent to the root window
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    if (command == "ping" && n == 2) return ping(Window(number(a[0])), number(a[1])) ? 0 : 1;
    if (command == "idle" && n == 2) return idle(Window(number(a[0])), number(a[1]));
    if (command == "busy" && n == 3) return busy(Window(number(a[0])), number(a[1]), number(a[2]));
    if (command == "close" && n == 1) {
        askToClose(Window(number(a[0])));
        return 0;
    }
    if (command == "pixel" && n == 2) {
        std::printf("%s\n", text(pixelAt(int(number(a[0])), int(number(a[1])))).c_str());
        return 0;
    }
    if (command == "sum" && n == 4) {
        std::printf("%016llx\n", static_cast<unsigned long long>(checksum(int(number(a[0])), int(number(a[1])), int(number(a[2])), int(number(a[3])))));
        return 0;
    }
    if (command == "wait" && n >= 4 && (n - 1) % 3 == 0) {
        struct Probe {
            int x, y;
            Colour colour;
        };
        std::vector<Probe> probes;
        for (int i = 1; i < n; i += 3) probes.push_back({int(number(a[i])), int(number(a[i + 1])), parseColour(a[i + 2])});
        std::size_t hit = 0;
        const int status = waitFor(number(a[0]), pixelPoll, [&] {
            for (std::size_t i = 0; i < probes.size(); ++i)
                if (probes[i].colour.matches(pixelAt(probes[i].x, probes[i].y))) {
                    hit = i + 1;
                    return true;
                }
            return false;
        });
        if (status == 0) std::printf("%zu\n", hit);
        return status;
    }
    if (command == "drawn" && n == 1) {
        const Screen* s = DefaultScreenOfDisplay(display);
        return waitFor(number(a[0]), regionPoll, [&] {
            for (const Rgb& c : grab(0, 0, s->width, s->height))
                if (c != Rgb{0, 0, 0}) return true;
            return false;
        });
    }
    if (command == "still" && n == 6)
        return still(number(a[0]), number(a[1]), int(number(a[2])), int(number(a[3])), int(number(a[4])), int(number(a[5])));
    usage();
}
