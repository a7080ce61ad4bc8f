// What a large opaque upright rectangle hides is not drawn: the plain quads under it in the list
// (the backdrop's flat pieces under the block) are cut around it where they are upright rectangles
// themselves. A software rasteriser then fills those pixels once, not twice. The cut edges are the
// cover's own, so the pixels left to each side are exactly those it does not cover. A picture is
// not cut: its uv, worked out again at the cut, would move a texel edge that falls on a pixel's
// centre by a pixel. Only the drawing is cut: a frame's damage is found on its whole quads.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/screen_rect.h"

namespace qs {

struct OpaqueCover {
    std::size_t index = 0;     // its quad's place in the list
    glm::vec2 min{0}, max{0};  // screen pixels it covers, inside its clip
};

// Smaller covers are left be: cutting round them would cost the rasteriser more than it saves.
constexpr float least_cover_area = 64 * 64;

// Whether a quad is an upright rectangle (the world's projection leaves a picture facing the camera
// one up to rounding): the box inside its corners, into `min` and `max`.
bool upright_box(const DrawQuad& quad, glm::vec2& min, glm::vec2& max);

// The quads of `quads` that cover their rectangle whole (`opaque(quad)`: nothing of what lies under
// shows through) and are at least `least_cover_area` pixels, in list order, into `out`.
template <class Opaque>
void find_covers(const std::vector<DrawQuad>& quads, Opaque&& opaque, std::vector<OpaqueCover>& out) {
    out.clear();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        glm::vec2 min, max;
        if (!upright_box(quads[i], min, max) || !opaque(quads[i])) continue;
        const ScreenRect clip = clip_pixels(quads[i].clip);  // as the renderers clip
        min = glm::max(min, glm::vec2(clip.x0, clip.y0));
        max = glm::min(max, glm::vec2(clip.x1, clip.y1));
        const glm::vec2 size = max - min;
        if (size.x > 0 && size.y > 0 && size.x * size.y >= least_cover_area) out.push_back({i, min, max});
    }
}

// Most pieces a quad is cut into; past them it is drawn whole, as it would be without covers.
constexpr std::size_t most_uncovered_pieces = 16;
using UncoveredPieces = std::array<DrawQuad, most_uncovered_pieces>;

// The pieces of `quads[index]` that no later cover in `covers` hides, into `out`; returns how many.
// A quad that is no plain upright rectangle is one piece, as it is.
std::size_t uncovered_pieces(const std::vector<DrawQuad>& quads, std::size_t index, const std::vector<OpaqueCover>& covers,
                             UncoveredPieces& out);

}  // namespace qs
