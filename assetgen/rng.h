// The generator's one source of randomness: a seeded splitmix64, so every build draws the same numbers.
#pragma once
#include <cstdint>
#include <string_view>

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // Seeds from a name (FNV-1a), so each asset has its own stream whatever order assets are made in.
    explicit Rng(std::string_view name) : state_(1469598103934665603ull) {
        for (char c : name)
            state_ = (state_ ^ uint8_t(c)) * 1099511628211ull;
    }

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform() { return float(next() >> 40) / float(1 << 24); } // [0, 1)
    float uniform(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    float bipolar() { return uniform(-1.0f, 1.0f); }
    int below(int n) { return int(next() % uint64_t(n)); }

  private:
    uint64_t state_;
};
