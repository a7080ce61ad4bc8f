// Rectangles of whole screen pixels: where a renderer clips (a clip rectangle rounded as both
// renderers round it) and the parts of a frame that are drawn again (damage.h).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.h"

namespace qs {

struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // whole pixels, the ends excluded
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    ScreenRect within(const ScreenRect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
    bool overlaps(const ScreenRect& other) const { return !within(other).empty(); }
    bool operator==(const ScreenRect&) const = default;
};

// A clip rectangle in the whole pixels a renderer clips to: its corner rounded, and its size.
inline ScreenRect clip_pixels(const ClipRect& clip) {
    int x0 = int(std::lround(clip.x0)), y0 = int(std::lround(clip.y0));
    return {x0, y0, x0 + int(std::lround(clip.x1 - clip.x0)), y0 + int(std::lround(clip.y1 - clip.y0))};
}

}  // namespace qs
