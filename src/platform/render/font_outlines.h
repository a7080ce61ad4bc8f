// Every text is drawn outlined: each glyph's coverage moved this share of the font's pixel height in
// eight directions, together, as one quad a glyph. The atlas ships only the glyphs, with an empty
// place beside each for its outline; the outlines are made from the glyphs when the atlas is read.
#pragma once

#include <cmath>

#include "platform/render/font_atlas.h"

namespace qs {

constexpr float kOutlineShare = 0.07f;

inline float outline_offset(float pixel_height) { return kOutlineShare * pixel_height; }

// Texels from a glyph's picture to its outline's edge: room for the offset and the texel that smooth
// sampling spreads it by, and so a blank border.
inline int outline_margin(float pixel_height) { return int(std::ceil(outline_offset(pixel_height))) + 1; }

// Fills each glyph's outline place in the atlas picture (RGBA rows from the top, white, coverage in
// alpha) from the glyph's own coverage: the glyph sampled smoothly eight times, moved by the offset
// each way, and what is left uncovered is what every copy leaves uncovered.
void make_outlines(const FontAtlas& atlas, unsigned char* rgba, int width, int height);

}  // namespace qs
