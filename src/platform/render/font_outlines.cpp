#include "platform/render/font_outlines.h"

#include <algorithm>

namespace qs {

FontOutlines::FontOutlines(const FontAtlas& atlas, unsigned char* rgba, int width, int height)
    : rgba_(rgba), width_(width), margin_(atlas.outline_margin) {
    const float offset = outline_offset(atlas.pixel_height);
    border_ = margin_ + int(std::ceil(offset)) + 1;
    // A copy moved by +offset shows at each texel what lies offset before it.
    for (int d = 0; d < 3; ++d) {
        float at = float(1 - d) * offset, step = std::floor(at);
        taps_[d] = {int(step), at - step};
    }
    atlas.for_each_glyph([&](const Glyph& g) {
        if (g.w <= 0 || g.h <= 0) return;
        // A glyph table that does not fit its picture draws that glyph without an outline.
        if (g.x < 0 || g.y < 0 || g.x + g.w > width || g.y + g.h > height || g.outline_x < 0 || g.outline_y < 0 ||
            g.outline_x + g.w + 2 * margin_ > width || g.outline_y + g.h + 2 * margin_ > height)
            return;
        glyphs_.push_back(&g);
    });
}

void FontOutlines::make_next() {
    if (!done()) make(*glyphs_[made_++]);
}

void FontOutlines::make(const Glyph& g) {
    const int b = border_, m = margin_, gw = g.w + 2 * b, ow = g.w + 2 * m, oh = g.h + 2 * m, rows = g.h + 2 * b;
    glyph_.assign(size_t(gw) * g.h, 0.0f);
    for (int y = 0; y < g.h; ++y) {
        const unsigned char* in = rgba_ + (size_t(g.y + y) * width_ + g.x) * 4 + 3;
        float* out = &glyph_[size_t(y) * gw + b];
        for (int x = 0; x < g.w; ++x) out[x] = in[x * 4] / 255.0f;
    }
    // Across first: each of the three sideways moves, row by row.
    for (int d = 0; d < 3; ++d) {
        std::vector<float>& moved = moved_[d];
        moved.assign(size_t(ow) * rows, 0.0f);
        const float next = taps_[d].next, first = 1 - next;
        for (int y = 0; y < g.h; ++y) {
            const float* in = &glyph_[size_t(y) * gw + b - m + taps_[d].step];
            float* out = &moved[size_t(y + b) * ow];
            for (int x = 0; x < ow; ++x) out[x] = in[x] * first + in[x + 1] * next;
        }
    }
    // Then down: the eight moves together, one outline row at a time.
    uncovered_.resize(size_t(ow));
    for (int y = 0; y < oh; ++y) {
        std::fill(uncovered_.begin(), uncovered_.end(), 1.0f);
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) {
                if (dx == 1 && dy == 1) continue;
                const float next = taps_[dy].next, first = 1 - next;
                const float* above = &moved_[dx][size_t(y - m + taps_[dy].step + b) * ow];
                const float* below = above + ow;
                for (int x = 0; x < ow; ++x) uncovered_[size_t(x)] *= 1 - (above[x] * first + below[x] * next);
            }
        unsigned char* out = rgba_ + (size_t(g.outline_y + y) * width_ + g.outline_x) * 4;
        for (int x = 0; x < ow; ++x, out += 4) {
            out[0] = out[1] = out[2] = 255;
            out[3] = (unsigned char)std::lround((1 - uncovered_[size_t(x)]) * 255);
        }
    }
}

}  // namespace qs
