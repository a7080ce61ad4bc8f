// The ping-pong of t between 0 and `length`: up from 0 to `length`, back down to 0, and again. The
// blinking and pulsing decorations take their alpha from it.
#pragma once

#include <cmath>

inline float ping_pong(float t, float length) {
    if (length <= 0) return 0;
    float cycle = t - std::floor(t / (2 * length)) * 2 * length;  // t repeated over [0, 2 * length)
    return length - std::abs(cycle - length);
}
