#include "sound/vorbis/decoder.h"

// The decoder's C library headers come first, so that its allocation can be
// sent to the budget below without touching their declarations.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace sound::vorbis {

namespace {

// Every allocation of one decoder comes out of a budget: a hostile header
// asking for huge codebooks gets "out of memory" from the decoder instead of
// gigabytes. The game's sounds need a few hundred kilobytes. What the
// decoder leaves allocated on its ways out of a damaged stream is freed
// with the budget.
class Budget {
public:
    static constexpr std::size_t bytes = 4 * 1024 * 1024;

    Budget() { current = this; }
    ~Budget() {
        for (const auto& [p, size] : live_) std::free(p);
        current = nullptr;
    }
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    void* allocate(std::size_t size) {
        if (size > left_) return nullptr;
        void* p = std::malloc(size);
        if (!p) return nullptr;
        live_.emplace(p, size);
        left_ -= size;
        return p;
    }
    void release(void* p) {
        const auto it = live_.find(p);
        if (it == live_.end()) return;
        left_ += it->second;
        live_.erase(it);
        std::free(p);
    }

    static thread_local Budget* current;

private:
    std::size_t left_ = bytes;
    std::unordered_map<void*, std::size_t> live_;
};

thread_local Budget* Budget::current = nullptr;

void* budgetMalloc(std::size_t size) { return Budget::current ? Budget::current->allocate(size) : nullptr; }
void budgetFree(void* p) {
    if (Budget::current) Budget::current->release(p);
}

}  // namespace

}  // namespace sound::vorbis

#define malloc(size) sound::vorbis::budgetMalloc(size)
#define free(p) sound::vorbis::budgetFree(p)
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
// a system include (see the build), so that its warnings stay its own
#include <stb_vorbis.h>
#undef malloc
#undef free

namespace sound::vorbis {

namespace {

struct Closer {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

std::optional<Pcm> decode(std::span<const std::uint8_t> ogg, const Limits& limits) {
    if (ogg.size() > std::size_t(INT_MAX)) return std::nullopt;
    Budget budget;
    int error = 0;
    const std::unique_ptr<stb_vorbis, Closer> v(stb_vorbis_open_memory(ogg.data(), int(ogg.size()), &error, nullptr));
    if (!v) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels < 1 || info.channels > limits.channels || info.sample_rate < 1) return std::nullopt;
    const std::uint64_t rate = info.sample_rate;
    const std::uint64_t channels = std::uint64_t(info.channels);
    // the frames the limits allow, and those the stream says it holds
    const std::uint64_t mostFrames = std::min(rate * std::uint64_t(limits.longestMs) / 1000,
                                              limits.largestPcmBytes / (2 * channels));
    const std::uint64_t told = stb_vorbis_stream_length_in_samples(v.get());
    if (told == 0 || told > mostFrames) return std::nullopt;

    Pcm pcm{info.channels, int(info.sample_rate), {}};
    pcm.samples.resize(std::size_t(told * channels));
    std::size_t frames = 0;
    std::vector<short> chunk(std::size_t(4096 * channels));
    for (;;) {
        const int got = stb_vorbis_get_samples_short_interleaved(v.get(), info.channels, chunk.data(), int(chunk.size()));
        if (got <= 0) break;
        // a stream holding more than it told is damaged
        if (frames + std::size_t(got) > told) return std::nullopt;
        std::copy_n(chunk.begin(), std::size_t(got) * channels, pcm.samples.begin() + std::ptrdiff_t(frames * channels));
        frames += std::size_t(got);
    }
    if (stb_vorbis_get_error(v.get()) != VORBIS__no_error || frames == 0) return std::nullopt;
    pcm.samples.resize(frames * channels);
    return pcm;
}

}  // namespace sound::vorbis
