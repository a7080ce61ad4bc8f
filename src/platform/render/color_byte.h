// Colour values as bytes, for any float: NaN becomes 0 and values past either end are held at it.
// Converting NaN or an out-of-range float straight to a byte is undefined, and a NaN slips through
// std::clamp, so every colour that becomes bytes goes through here.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qs {

// A value on the 0..255 scale, the fraction dropped.
inline uint8_t color_byte(float value) { return std::isnan(value) ? 0 : uint8_t(std::clamp(value, 0.0f, 255.0f)); }

// A value on the 0..1 scale, rounded to the nearest byte.
inline uint8_t unit_color_byte(float value) { return color_byte(value * 255.0f + 0.5f); }

}  // namespace qs
