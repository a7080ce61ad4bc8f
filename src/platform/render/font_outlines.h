// Every text is drawn outlined: each glyph's coverage moved this share of the font's pixel height in
// eight directions, together, as one quad a glyph. The atlas ships only the glyphs, with an empty
// place beside each for its outline; the outlines are made from the glyphs when the atlas is read.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/font_atlas.h"

namespace qs {

constexpr float kOutlineShare = 0.07f;

inline float outline_offset(float pixel_height) { return kOutlineShare * pixel_height; }

// Texels from a glyph's picture to its outline's edge: room for the offset and the texel that smooth
// sampling spreads it by, and so a blank border.
inline int outline_margin(float pixel_height) { return int(std::ceil(outline_offset(pixel_height))) + 1; }

// Fills each glyph's outline place in the atlas picture (RGBA rows from the top, white, coverage in
// alpha) from the glyph's own coverage: the glyph sampled smoothly eight times, moved by the offset
// each way, and what is left uncovered is what every copy leaves uncovered. A glyph at a time, so
// that the web's start can spread the work over its steps.
class FontOutlines {
public:
    // The picture must outlive the maker.
    FontOutlines(const FontAtlas& atlas, unsigned char* rgba, int width, int height);
    bool done() const { return made_ == glyphs_.size(); }
    void make_next();  // the next glyph's outline, when one is left

private:
    // Smooth sampling at a fixed offset from every texel centre: the texel `step` away and the next
    // one, weighted the same everywhere.
    struct Tap {
        int step;
        float next;  // the next texel's weight; the first one's is 1 - next
    };
    void make(const Glyph& g);

    std::vector<const Glyph*> glyphs_;  // those whose outline place fits the picture
    size_t made_ = 0;
    unsigned char* rgba_;
    int width_, margin_, border_;  // border_: blank texels round the scratch pictures, for every tap
    Tap taps_[3];                  // for the glyph moved by -offset, 0 and +offset
    std::vector<float> glyph_, moved_[3], uncovered_;  // scratch, reused from glyph to glyph
};

inline void make_outlines(const FontAtlas& atlas, unsigned char* rgba, int width, int height) {
    FontOutlines outlines(atlas, rgba, width, height);
    while (!outlines.done()) outlines.make_next();
}

}  // namespace qs
