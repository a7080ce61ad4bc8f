#include "platform/render/font_outlines.h"

#include <algorithm>
#include <vector>

namespace qs {

namespace {

// Smooth sampling at a fixed offset from every texel centre: the texel `step` away and the next one,
// weighted the same everywhere.
struct Tap {
    int step;
    float next;  // the next texel's weight; the first one's is 1 - next
};

Tap tap_at(float offset) {
    float step = std::floor(offset);
    return {int(step), offset - step};
}

// Scratch pictures reused from glyph to glyph, with a blank border wide enough for every tap.
struct Scratch {
    int border = 0;
    std::vector<float> glyph;              // the glyph's coverage, the border all round
    std::vector<float> moved[3];           // the glyph moved across by -offset, 0, +offset; the border above and below
    std::vector<float> uncovered;          // one row of the outline
};

void make_outline(const Glyph& g, int margin, const Tap (&taps)[3], Scratch& s, unsigned char* rgba, int width) {
    const int b = s.border, gw = g.w + 2 * b, ow = g.w + 2 * margin, oh = g.h + 2 * margin, rows = g.h + 2 * b;
    s.glyph.assign(size_t(gw) * g.h, 0.0f);
    for (int y = 0; y < g.h; ++y) {
        const unsigned char* in = rgba + (size_t(g.y + y) * width + g.x) * 4 + 3;
        float* out = &s.glyph[size_t(y) * gw + b];
        for (int x = 0; x < g.w; ++x) out[x] = in[x * 4] / 255.0f;
    }
    // Across first: each of the three sideways moves, row by row.
    for (int d = 0; d < 3; ++d) {
        std::vector<float>& moved = s.moved[d];
        moved.assign(size_t(ow) * rows, 0.0f);
        const float next = taps[d].next, first = 1 - next;
        for (int y = 0; y < g.h; ++y) {
            const float* in = &s.glyph[size_t(y) * gw + b - margin + taps[d].step];
            float* out = &moved[size_t(y + b) * ow];
            for (int x = 0; x < ow; ++x) out[x] = in[x] * first + in[x + 1] * next;
        }
    }
    // Then down: the eight moves together, one outline row at a time.
    s.uncovered.resize(size_t(ow));
    for (int y = 0; y < oh; ++y) {
        std::fill(s.uncovered.begin(), s.uncovered.end(), 1.0f);
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) {
                if (dx == 1 && dy == 1) continue;
                const float next = taps[dy].next, first = 1 - next;
                const float* above = &s.moved[dx][size_t(y - margin + taps[dy].step + b) * ow];
                const float* below = above + ow;
                for (int x = 0; x < ow; ++x) s.uncovered[size_t(x)] *= 1 - (above[x] * first + below[x] * next);
            }
        unsigned char* out = rgba + (size_t(g.outline_y + y) * width + g.outline_x) * 4;
        for (int x = 0; x < ow; ++x, out += 4) {
            out[0] = out[1] = out[2] = 255;
            out[3] = (unsigned char)std::lround((1 - s.uncovered[size_t(x)]) * 255);
        }
    }
}

}  // namespace

void make_outlines(const FontAtlas& atlas, unsigned char* rgba, int width, int height) {
    const float offset = outline_offset(atlas.pixel_height);
    const int margin = atlas.outline_margin;
    // A copy moved by +offset shows at each texel what lies offset before it.
    const Tap taps[3] = {tap_at(offset), tap_at(0), tap_at(-offset)};
    Scratch scratch;
    scratch.border = margin + int(std::ceil(offset)) + 1;
    atlas.for_each_glyph([&](const Glyph& g) {
        if (g.w <= 0 || g.h <= 0) return;
        if (g.x < 0 || g.y < 0 || g.x + g.w > width || g.y + g.h > height || g.outline_x < 0 || g.outline_y < 0 ||
            g.outline_x + g.w + 2 * margin > width || g.outline_y + g.h + 2 * margin > height)
            return;  // a glyph table that does not fit its picture draws that glyph without an outline
        make_outline(g, margin, taps, scratch, rgba, width);
    });
}

}  // namespace qs
