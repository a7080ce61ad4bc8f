// A large opaque picture drawn as flat pieces: its rows of one colour (give or take a few runs of
// another, a star in a night sky) become plain rectangles, and only the other rows stay a picture.
// A software rasteriser fills a plain opaque rectangle for much less than it samples a picture over
// the same pixels, and nearest sampling of an axis-aligned quad shows exactly those colours there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"

namespace qs {

struct FlatPiece {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // texels, the ends excluded
    bool plain = false;                  // a plain rectangle in `rgba`; else that part of the picture
    std::array<uint8_t, 4> rgba{};
};

// The pieces of a wholly opaque picture, in drawing order (the rows' plain bands, the other runs of
// those rows over them, the picture's other rows); none when the picture is not wholly opaque or
// less than half of it would be plain, where pieces would cost more than they save.
std::vector<FlatPiece> flat_pieces(const unsigned char* rgba, int width, int height);

// Appends `quad` to `out`, as its pieces when it shows the whole picture untinted on an
// axis-aligned rectangle (the backdrop), else as it is.
void add_in_pieces(const DrawQuad& quad, const std::vector<FlatPiece>& pieces, int width, int height,
                   std::vector<DrawQuad>& out);

}  // namespace qs
