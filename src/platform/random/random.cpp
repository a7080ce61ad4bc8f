#include "platform/random/random.h"

namespace qs {

void Random::reseed(uint64_t seed) { state_ = seed; }

// splitmix64: small, fast and good enough for pitches and picks.
uint32_t Random::next_u32() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    uint64_t span = uint64_t(int64_t(max_exclusive) - min);
    return int(int64_t(min) + int64_t((uint64_t(next_u32()) * span) >> 32));
}

float Random::range(float min, float max_inclusive) {
    // 24 bits over [0, 2^24] so that both ends can come out.
    double unit = double(next_u32() % ((1u << 24) + 1)) / double(1u << 24);
    return float(min + (double(max_inclusive) - min) * unit);
}

}  // namespace qs
