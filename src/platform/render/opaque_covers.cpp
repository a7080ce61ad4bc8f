/*
 * Cuts plain upright quads around the opaque covers drawn after them, so hidden pixels are not
 * filled. The quad's box starts as one piece, and each later cover in turn replaces the list of
 * pieces with what it leaves of them. The result is written out only at the end, so giving up
 * midway still leaves the whole quad.
 */
#include "platform/render/opaque_covers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qs {

bool upright_box(const DrawQuad& quad, glm::vec2& min, glm::vec2& max) {
    const auto& at = quad.corners;
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    if (!near(at[0].y, at[1].y) || !near(at[2].y, at[3].y) || !near(at[0].x, at[3].x) || !near(at[1].x, at[2].x)) return false;
    // Each side at the nearer of its two corners, whichever way round the quad is.
    auto inner = [](float a0, float a1, float b0, float b1, float& low, float& high) {
        // Sums compare the sides' midpoints, so a mirrored quad works too. Left corners at 10 and
        // 10.0004 with right ones at 50 give low = 10.0004: the box never reaches past the quad.
        const bool forward = a0 + a1 < b0 + b1;
        low = forward ? std::max(a0, a1) : std::max(b0, b1);
        high = forward ? std::min(b0, b1) : std::min(a0, a1);
    };
    inner(at[0].x, at[3].x, at[1].x, at[2].x, min.x, max.x);
    inner(at[0].y, at[1].y, at[2].y, at[3].y, min.y, max.y);
    return max.x > min.x && max.y > min.y;
}

namespace {

struct Piece {
    glm::vec2 min, max;
};

}  // namespace

// Each cover over the quad splits every piece it overlaps into the bands above and below it and the
// pieces left and right of it between those.
std::size_t uncovered_pieces(const std::vector<DrawQuad>& quads, std::size_t index, const std::vector<OpaqueCover>& covers,
                             UncoveredPieces& out) {
    const DrawQuad& quad = quads[index];
    out[0] = quad;
    // Needs `covers` sorted by index, as find_covers leaves them. For index 5 and covers at 2, 5
    // and 9 it starts at 9, so a quad is never cut by itself or by what lies under it.
    auto later = std::upper_bound(covers.begin(), covers.end(), index,
                                  [](std::size_t at, const OpaqueCover& cover) { return at < cover.index; });
    glm::vec2 min, max;
    if (later == covers.end() || quad.texture.kind != DrawTexture::Kind::Plain || !upright_box(quad, min, max)) return 1;
    std::array<Piece, most_uncovered_pieces> pieces, next;
    std::size_t count = 1;
    pieces[0] = {min, max};
    for (auto cover = later; cover != covers.end(); ++cover) {
        std::size_t made = 0;
        for (std::size_t p = 0; p < count; ++p) {
            const Piece& piece = pieces[p];
            const glm::vec2 low = glm::max(piece.min, cover->min), high = glm::min(piece.max, cover->max);
            const bool overlaps = low.x < high.x && low.y < high.y;
            // A piece 0..100 both ways under a cover x 20..60, y 30..50 leaves y 0..30 and y
            // 50..100 at full width, then x 0..20 and x 60..100 within y 30..50. Without an
            // overlap these boxes mean nothing and the piece is kept as it is.
            const Piece around[4] = {{piece.min, {piece.max.x, low.y}},
                                     {{piece.min.x, high.y}, piece.max},
                                     {{piece.min.x, low.y}, {low.x, high.y}},
                                     {{high.x, low.y}, {piece.max.x, high.y}}};
            for (const Piece& kept : overlaps ? std::span<const Piece>(around) : std::span<const Piece>(&piece, 1)) {
                // Drops the empty strips where a cover reaches the piece's edge; a piece wholly
                // covered leaves none, so the count returned can be 0.
                if (kept.max.x <= kept.min.x || kept.max.y <= kept.min.y) continue;
                if (made == next.size()) return 1;  // too finely cut: drawn whole
                next[made++] = kept;
            }
        }
        pieces = next;
        count = made;
    }
    for (std::size_t p = 0; p < count; ++p) {
        out[p] = quad;
        out[p].corners = {pieces[p].min, {pieces[p].max.x, pieces[p].min.y}, pieces[p].max, {pieces[p].min.x, pieces[p].max.y}};
    }
    return count;
}

}  // namespace qs
