// The one random source of the game. Seedable, and the same sequence on every compiler and
// standard library (no std:: distributions, whose results differ between libraries).
#pragma once

#include <cstdint>

namespace qs {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }

    void reseed(uint64_t seed);
    uint32_t next_u32();
    int range(int min, int max_exclusive);       // uniform integer in [min, max); min when the range is empty
    float range(float min, float max_inclusive); // uniform real in [min, max], both ends included

private:
    uint64_t state_ = 0;
};

}  // namespace qs
