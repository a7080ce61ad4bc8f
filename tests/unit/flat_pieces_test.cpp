// A large flat picture is drawn as plain bands, the odd runs over them and its busy rows as picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/flat_pieces.h"

namespace {

constexpr uint32_t sky = 0xff402010u, star = 0xffffffffu, ground = 0xff103050u, dirt = 0xff203040u;

// A picture of `width` x `height` whose pixel at (x, y) is `colour(x, y)` (0xAABBGGRR), four bytes each.
template <class Colour> std::vector<unsigned char> picture(int width, int height, Colour colour) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int shift : {0, 8, 16, 24}) rgba.push_back(uint8_t(colour(x, y) >> shift));
    return rgba;
}

// Sky over rows 0 to 3 with a star at (2, 1), ground in rows 4 and 5, and a busy checker of dirt
// and ground in row 6.
uint32_t scene(int x, int y) {
    if (y == 6) return x % 2 ? dirt : ground;
    if (y >= 4) return ground;
    return x == 2 && y == 1 ? star : sky;
}

TEST(FlatPieces, BandsThenTheirOddRunsThenTheBusyRows) {
    auto rgba = picture(16, 7, scene);
    std::vector<qs::FlatPiece> pieces = qs::flat_pieces(rgba.data(), 16, 7);
    ASSERT_EQ(pieces.size(), 4u);
    auto is = [](const qs::FlatPiece& piece, int x0, int y0, int x1, int y1, bool plain) {
        return piece.x0 == x0 && piece.y0 == y0 && piece.x1 == x1 && piece.y1 == y1 && piece.plain == plain;
    };
    EXPECT_TRUE(is(pieces[0], 0, 0, 16, 4, true));  // the sky, star row included
    EXPECT_EQ(pieces[0].rgba, (std::array<uint8_t, 4>{0x10, 0x20, 0x40, 0xff}));
    EXPECT_TRUE(is(pieces[1], 0, 4, 16, 6, true));   // the ground
    EXPECT_TRUE(is(pieces[2], 2, 1, 3, 2, true));    // the star over the sky
    EXPECT_TRUE(is(pieces[3], 0, 6, 16, 7, false));  // the busy row stays a picture
}

TEST(FlatPieces, NoneForASeeThroughOrMostlyBusyPicture) {
    auto clear = picture(16, 7, [](int x, int y) { return x == 3 && y == 3 ? 0x00000000u : scene(x, y); });
    EXPECT_TRUE(qs::flat_pieces(clear.data(), 16, 7).empty());
    auto busy = picture(16, 7, [](int x, int y) { return y < 3 ? sky : (x % 2 ? dirt : ground); });
    EXPECT_TRUE(qs::flat_pieces(busy.data(), 16, 7).empty());
}

// A crack over a block: a bar two rows tall, a dot and a half-clear texel that still shows.
TEST(FlatPieces, AMostlyClearPictureIsItsRunsThatShowJoinedDownTheRows) {
    auto crack = picture(16, 7, [](int x, int y) {
        if ((y == 1 || y == 2) && x >= 3 && x < 7) return 0xff000000u;
        if (y == 2 && x == 10) return 0x80000000u;
        return y == 5 && x == 12 ? 0xff000000u : 0x00000000u;
    });
    std::vector<qs::FlatPiece> pieces = qs::visible_pieces(crack.data(), 16, 7);
    ASSERT_EQ(pieces.size(), 3u);
    auto is = [](const qs::FlatPiece& piece, int x0, int y0, int x1, int y1) {
        return piece.x0 == x0 && piece.y0 == y0 && piece.x1 == x1 && piece.y1 == y1 && !piece.plain;
    };
    EXPECT_TRUE(is(pieces[0], 3, 1, 7, 3));
    EXPECT_TRUE(is(pieces[1], 10, 2, 11, 3));
    EXPECT_TRUE(is(pieces[2], 12, 5, 13, 6));
    EXPECT_EQ(qs::flat_picture(crack.data(), 16, 7).pieces.size(), 3u);

    auto mostly_shown = picture(16, 7, [](int x, int) { return x < 9 ? 0xff000000u : 0x00000000u; });
    EXPECT_TRUE(qs::visible_pieces(mostly_shown.data(), 16, 7).empty());
    auto speckled = picture(32, 16, [](int x, int y) { return (x + y) % 3 ? 0x00000000u : 0xff000000u; });
    EXPECT_TRUE(qs::visible_pieces(speckled.data(), 32, 16).empty());  // more pieces than it saves
}

// Split over its own place and cut to its clip, the picture's part of a cut piece cut alike.
TEST(FlatPieces, AnUntintedRectangleIsSplitOverItsOwnPlaceAndAnyOtherQuadIsKept) {
    auto rgba = picture(16, 7, scene);
    const qs::FlatPicture picture{qs::flat_pieces(rgba.data(), 16, 7), 16, 7};
    qs::DrawQuad backdrop{{qs::DrawTexture::Kind::Sprite},
                          {glm::vec2(-8, -7), {152, -7}, {152, 63}, {-8, 63}},
                          {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}},
                          qs::Color{1, 1, 1, 1},
                          {0, 0, 150, 60}};
    std::vector<qs::DrawQuad> out;
    qs::add_in_pieces(backdrop, picture, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].texture.kind, qs::DrawTexture::Kind::Plain);
    EXPECT_EQ(out[0].corners[0], glm::vec2(0, 0));     // cut at the clip's corner
    EXPECT_EQ(out[0].corners[2], glm::vec2(150, 33));  // four of seven rows of 10 pixels
    EXPECT_EQ(out[2].corners[0], glm::vec2(12, 3));    // the star: one texel of 10 x 10 pixels
    EXPECT_EQ(out[3].texture.kind, qs::DrawTexture::Kind::Sprite);
    EXPECT_FLOAT_EQ(out[3].uv[0].x, 8.0f / 160);
    EXPECT_FLOAT_EQ(out[3].uv[0].y, 6.0f / 7);
    EXPECT_EQ(out[3].corners[2], glm::vec2(150, 60));
    EXPECT_FLOAT_EQ(out[3].uv[2].x, 1 - 2.0f / 160);
    EXPECT_FLOAT_EQ(out[3].uv[2].y, 1 - 3.0f / 70);
    for (const qs::DrawQuad& piece : out) EXPECT_EQ(piece.clip, backdrop.clip);

    qs::DrawQuad tinted = backdrop, turned = backdrop;
    tinted.color.a = 0.5f;
    turned.corners[1].y += 0.01f;
    for (const qs::DrawQuad& kept : {tinted, turned}) {
        out.clear();
        qs::add_in_pieces(kept, picture, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].corners, kept.corners);
    }
}

}  // namespace
