// A plain quad under a large opaque rectangle is cut around it: the pieces left cover exactly the
// pixels the cover does not, so the frame shows the same pixels for less fill.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/opaque_covers.h"

namespace {

qs::DrawQuad box(float x0, float y0, float x1, float y1, qs::DrawTexture texture = {}) {
    qs::DrawQuad quad;
    quad.texture = texture;
    quad.color = {1, 1, 1, 1};
    quad.corners = {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)};
    quad.uv = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    quad.clip = {0, 0, 400, 400};
    return quad;
}

// Whether a quad's rectangle covers a pixel's centre, as a rasteriser decides: left and top edges in.
bool covers(const qs::DrawQuad& quad, int x, int y) {
    glm::vec2 min, max, centre(float(x) + 0.5f, float(y) + 0.5f);
    return qs::upright_box(quad, min, max) && centre.x >= min.x && centre.x < max.x && centre.y >= min.y && centre.y < max.y;
}

// A see-through band, itself no cover.
qs::DrawQuad panel(float x0, float y0, float x1, float y1) {
    qs::DrawQuad quad = box(x0, y0, x1, y1);
    quad.color.a = 0.95f;
    return quad;
}

std::vector<qs::OpaqueCover> covers_of(const std::vector<qs::DrawQuad>& quads) {
    std::vector<qs::OpaqueCover> found;
    qs::find_covers(quads, [](const qs::DrawQuad& quad) { return quad.color.a >= 1; }, found);
    return found;
}

// Every pixel the band covers is covered by exactly one of its pieces or by a cover, never both.
TEST(OpaqueCovers, ThePiecesLeftAreTheBandLessWhatTheCoversHide) {
    struct Case {
        const char* what;
        std::vector<qs::DrawQuad> over;  // drawn after the band, each opaque
        std::size_t pieces;
    } cases[] = {
        {"a block inside the band", {box(100.6f, 120.3f, 230.4f, 250.7f)}, 4},
        {"a block over its bottom edge", {box(100.6f, 180.3f, 230.4f, 330.7f)}, 3},
        {"a block over all of it", {box(0, 90, 400, 300)}, 0},
        {"two blocks side by side", {box(20.5f, 120, 100.5f, 200), box(150.2f, 110.5f, 260.8f, 230)}, 9},
        {"a block beside it, not over it", {box(0, 300, 100, 400)}, 1},
        {"a mirrored block", {box(230.4f, 250.7f, 100.6f, 120.3f)}, 4},
    };
    for (const Case& c : cases) {
        std::vector<qs::DrawQuad> quads{panel(0, 100.5f, 400, 260.5f)};
        quads.insert(quads.end(), c.over.begin(), c.over.end());
        qs::UncoveredPieces pieces;
        std::size_t count = qs::uncovered_pieces(quads, 0, covers_of(quads), pieces);
        EXPECT_EQ(count, c.pieces) << c.what;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                int by_pieces = 0;
                for (std::size_t p = 0; p < count; ++p) by_pieces += covers(pieces[p], x, y);
                bool hidden = false;
                for (std::size_t q = 1; q < quads.size(); ++q) hidden = hidden || covers(quads[q], x, y);
                ASSERT_EQ(by_pieces, covers(quads[0], x, y) && !hidden ? 1 : 0) << c.what << " at " << x << ", " << y;
            }
    }
}

// Only what lies under a large opaque cover is cut, and only a plain quad: a picture's uv would be
// worked out again at the cut.
TEST(OpaqueCovers, OnlyAPlainQuadUnderALargeOpaqueCoverIsCut) {
    const std::string file = "a picture";
    const qs::DrawQuad band = panel(0, 100, 400, 260), opaque_band = box(0, 100, 400, 260), block = box(100, 120, 230, 250);
    qs::DrawQuad see_through = panel(100, 120, 230, 250), small = box(100, 120, 150, 170);
    qs::DrawQuad picture = box(0, 100, 400, 260, {qs::DrawTexture::Kind::File, nullptr, &file});
    struct Case {
        const char* what;
        std::vector<qs::DrawQuad> quads;
        std::size_t asked;
        std::size_t pieces;
    } cases[] = {
        {"under the block", {band, block}, 0, 4},
        {"an opaque band under the block", {opaque_band, block}, 0, 4},
        {"over the block", {block, band}, 1, 1},
        {"under a see-through block", {band, see_through}, 0, 1},
        {"under a block under 64 x 64 pixels", {band, small}, 0, 1},
        {"a picture under the block", {picture, block}, 0, 1},
    };
    for (const Case& c : cases) {
        qs::UncoveredPieces pieces;
        EXPECT_EQ(qs::uncovered_pieces(c.quads, c.asked, covers_of(c.quads), pieces), c.pieces) << c.what;
        if (c.pieces == 1) {
            EXPECT_EQ(pieces[0].corners, c.quads[c.asked].corners) << c.what;
        }
    }
}

// A cover counts only as far as its clip, which the renderers round to whole pixels.
TEST(OpaqueCovers, ACoverHidesOnlyInsideItsClip) {
    qs::DrawQuad block = box(100, 120, 230, 250);
    block.clip = {0, 0, 180.4f, 400};
    std::vector<qs::DrawQuad> quads{panel(0, 100, 400, 260), block};
    std::vector<qs::OpaqueCover> found = covers_of(quads);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].max, glm::vec2(180, 250));
}

}  // namespace
