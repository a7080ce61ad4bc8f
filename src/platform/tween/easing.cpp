/*
 * Maps clamped progress to eased progress; BackOut rises to about 1.1 near 0.58 before settling at
 * 1.
 */
#include "platform/tween/easing.h"

#include <algorithm>
#include <cmath>

namespace qs {

float ease(Ease curve, float progress) {
    float t = std::clamp(progress, 0.0f, 1.0f);
    float u = 1.0f - t;
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return 1.0f - u * u;
    case Ease::CubicOut: return 1.0f - u * u * u;
    case Ease::BackOut: {
        constexpr float overshoot = 1.70158f;
        float s = t - 1.0f;
        return 1.0f + s * s * ((overshoot + 1.0f) * s + overshoot);
    }
    // The power alone would end at 1 - 2^-10, about 0.999, so the end is set.
    case Ease::ExpoOut: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return t;
}

}  // namespace qs
