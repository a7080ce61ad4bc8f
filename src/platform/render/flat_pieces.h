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

// The pieces of a picture mostly of clear texels (the cracks over a block): its runs of texels that
// show, each joined with the same run in the rows below it; none when half of it or more shows, or
// it would take too many pieces. A clear texel blended over a pixel leaves it as it was, so the
// pieces alone show the same picture over far fewer pixels.
std::vector<FlatPiece> visible_pieces(const unsigned char* rgba, int width, int height);

// A picture as the renderers keep it beside its texture: its pieces when it is large and flat, or
// mostly clear.
struct FlatPicture {
    std::vector<FlatPiece> pieces;
    int width = 0, height = 0;  // texels
    bool see_through = false;   // the pieces are a mostly clear picture's (visible_pieces)
};
FlatPicture flat_picture(const unsigned char* rgba, int width, int height);

// Appends `quad` to `out`, as the pieces of `picture` when it shows the whole picture untinted on an
// axis-aligned rectangle (the backdrop), else as it is. A see-through picture is cut only where its
// texels are large on the screen (the cracks over the block): where they are a few pixels, as on the
// interface at a round scale, a texel's edge can fall on a pixel's centre, and a piece would sample it
// otherwise than the whole quad.
void add_in_pieces(const DrawQuad& quad, const FlatPicture& picture, std::vector<DrawQuad>& out);

// The frame's quads into `out`, each picture file's sprite in the pieces `picture_of(path)` gives.
template <class PictureOf>
void list_in_pieces(const std::vector<DrawQuad>& quads, PictureOf&& picture_of, std::vector<DrawQuad>& out) {
    out.clear();
    for (const DrawQuad& quad : quads) {
        if (quad.texture.kind == DrawTexture::Kind::Sprite && !quad.texture.sprite->pixels) {
            add_in_pieces(quad, picture_of(quad.texture.sprite->path), out);
        } else {
            out.push_back(quad);
        }
    }
}

}  // namespace qs
