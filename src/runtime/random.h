#pragma once
#include <cstdint>

namespace runtime {

// The program's one generator: a 32-bit state, 0 at start.
class Random {
public:
    // An integer from 0 to n − 1.
    int draw(int n) {
        state_ = state_ * 134775813u + 1u;
        return int((std::uint64_t(state_) * std::uint32_t(n)) >> 32);
    }
    void seed(std::uint32_t s) { state_ = s; }
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0;
};

}  // namespace runtime
