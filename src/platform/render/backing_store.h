// How many drawing pixels the web canvas gets per CSS pixel: the device's pixel ratio, but never
// more than the reference layout needs to be drawn at its own size, nor more than 2. Pixel art
// gains nothing from a finer backing store, and a phone at ratio 3 would fill over twice the
// pixels for it; the page scales the canvas up with nearest filtering.
#pragma once

#include <algorithm>

#include "platform/render/ui.h"

namespace qs {

inline double backing_store_ratio(double css_width, double css_height, double device_ratio) {
    if (!(device_ratio > 0)) return 1;
    if (!(css_width > 0) || !(css_height > 0)) return device_ratio;
    double layout_ratio = std::max(reference_width / css_width, reference_height / css_height);
    return std::min(device_ratio, std::clamp(layout_ratio, 1.0, 2.0));
}

}  // namespace qs
