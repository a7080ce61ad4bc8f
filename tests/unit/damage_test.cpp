// Where a frame differs from the last: outside the damaged parts, every pixel is covered by the same
// quads in the same order in both frames, so drawing only the parts gives the whole frame's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/render/damage.h"

namespace {

constexpr int width = 60, height = 100;

qs::DrawQuad box(float x0, float y0, float x1, float y1, qs::Color color = {}) {
    qs::DrawQuad quad;
    quad.corners = {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)};
    quad.uv = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    quad.color = color;
    quad.clip = {0, 0, float(width), float(height)};
    return quad;
}

// A model of a renderer's frame: each pixel is a hash of the quads over its centre, in order, so two
// pixels agree only when the same quads in the same order cover them.
std::vector<uint64_t> model_frame(const std::vector<qs::DrawQuad>& quads) {
    std::vector<uint64_t> pixels(width * height, 0);
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const qs::DrawQuad& quad = quads[q];
        qs::ScreenRect clip = qs::clip_pixels(quad.clip);
        uint64_t id = uint64_t(quad.corners[0].x * 7 + quad.corners[0].y * 131 + quad.corners[2].x * 1009 +
                               quad.corners[2].y * 7919 + quad.color.r * 65537 + quad.color.a * 3);
        for (int y = std::max(0, clip.y0); y < std::min(height, clip.y1); ++y)
            for (int x = std::max(0, clip.x0); x < std::min(width, clip.x1); ++x) {
                float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                if (cx < quad.corners[0].x || cx > quad.corners[2].x || cy < quad.corners[0].y || cy > quad.corners[2].y)
                    continue;
                uint64_t& pixel = pixels[std::size_t(y * width + x)];
                pixel = pixel * 1000003u + id;
            }
    }
    return pixels;
}

bool in_parts(const qs::Damage& damage, int x, int y) {
    for (const qs::ScreenRect& part : damage)
        if (x >= part.x0 && x < part.x1 && y >= part.y0 && y < part.y1) return true;
    return false;
}

// The number of pixels outside the damaged parts that the two frames show differently.
int missed_pixels(const std::vector<qs::DrawQuad>& before, std::vector<qs::DrawQuad> now) {
    qs::Damage damage = qs::Damage::between(before, now, width, height);
    EXPECT_LE(damage.end() - damage.begin(), std::ptrdiff_t(qs::Damage::most_parts));
    std::vector<uint64_t> a = model_frame(before), b = model_frame(now);
    int missed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a[std::size_t(y * width + x)] != b[std::size_t(y * width + x)] && !in_parts(damage, x, y)) ++missed;
    return missed;
}

long damaged_area(const qs::Damage& damage) {
    long area = 0;
    for (const qs::ScreenRect& part : damage) area += part.area();
    return area;
}

std::vector<qs::DrawQuad> resting_screen() {
    return {box(0, 0, width, height, {0.1f, 0.1f, 0.2f, 1}),  // the backdrop
            box(5, 5, 15, 10, {1, 1, 1, 0.5f}),               // a cloud
            box(20, 40, 40, 60),                             // the block
            box(22, 80, 30, 88), box(32, 80, 40, 88)};        // two glyphs
}

TEST(Damage, NoneWhenNothingChangedAndOnlyWhatMovedWhenSomethingDid) {
    std::vector<qs::DrawQuad> before = resting_screen();
    EXPECT_TRUE(qs::Damage::between(before, before, width, height).none());

    std::vector<qs::DrawQuad> drifted = before;
    drifted[1] = box(6, 5, 16, 10, {1, 1, 1, 0.5f});
    qs::Damage damage = qs::Damage::between(before, drifted, width, height);
    EXPECT_FALSE(damage.is_whole());
    EXPECT_EQ(missed_pixels(before, drifted), 0);
    EXPECT_LT(damaged_area(damage), 20 * 10);  // the cloud's old and new place, a pixel round
    EXPECT_FALSE(in_parts(damage, 30, 50));   // the block is not drawn again

    // A change at the bottom of the list and one at its top stay two small parts.
    std::vector<qs::DrawQuad> both = drifted;
    both[4].color = {1, 0, 0, 1};
    damage = qs::Damage::between(before, both, width, height);
    EXPECT_EQ(damage.end() - damage.begin(), 2);
    EXPECT_EQ(missed_pixels(before, both), 0);
    EXPECT_FALSE(in_parts(damage, 30, 50));
}

TEST(Damage, ATextThatGainsAGlyphDamagesWhatLiesBetweenTheListsCommonEnds) {
    std::vector<qs::DrawQuad> before = resting_screen(), now = before;
    now.insert(now.begin() + 4, box(26, 80, 34, 88));  // "9" becomes "10": the glyphs move along
    EXPECT_EQ(missed_pixels(before, now), 0);
    EXPECT_FALSE(in_parts(qs::Damage::between(before, now, width, height), 30, 50));
    std::vector<qs::DrawQuad> shorter(before.begin(), before.end() - 1);
    EXPECT_EQ(missed_pixels(before, shorter), 0);
}

// A quad that shows in the middle of the list (a flash over the block) while the last one moves (a
// cloud drawn over everything): the quads between them only shifted in the list, and are not drawn again.
TEST(Damage, AQuadThatShowsDamagesItsOwnPlaceNotTheQuadsItShiftsAlong) {
    std::vector<qs::DrawQuad> before = resting_screen();
    std::rotate(before.begin() + 1, before.begin() + 2, before.end());  // the cloud over everything
    std::vector<qs::DrawQuad> now = before;
    now.insert(now.begin() + 2, box(20, 40, 40, 60, {1, 1, 1, 0.5f}));
    now.back() = box(6, 5, 16, 10, {1, 1, 1, 0.5f});
    EXPECT_EQ(missed_pixels(before, now), 0);
    qs::Damage damage = qs::Damage::between(before, now, width, height);
    EXPECT_TRUE(in_parts(damage, 30, 50));
    EXPECT_FALSE(in_parts(damage, 26, 84));  // the glyphs
    EXPECT_LT(damaged_area(damage), 22 * 22 + 20 * 10);
    EXPECT_EQ(missed_pixels(now, before), 0);
}

// The backdrop carried along with the camera's punch: its corners rounded otherwise, by far under a
// pixel. It shows as it did and is not drawn again; the list keeps the corners drawn, so a quad that
// drifts on is drawn again once it has moved by more than that from where it was drawn.
TEST(Damage, AQuadMovedByUnderAHundredthOfAPixelShowsAsItWasDrawn) {
    std::vector<qs::DrawQuad> before = resting_screen(), now = before;
    now[0].corners[2].x += 0.004f;
    now[2].corners[0].y -= 0.004f;
    EXPECT_TRUE(qs::Damage::between(before, now, width, height).none());
    EXPECT_EQ(now[0].corners, before[0].corners);
    EXPECT_EQ(now[2].corners, before[2].corners);

    std::vector<qs::DrawQuad> drawn = before;
    for (int frame = 0; frame < 3; ++frame) {
        now = drawn;
        for (glm::vec2& corner : now[2].corners) corner.x += 0.004f * float(frame + 1);
        EXPECT_EQ(qs::Damage::between(drawn, now, width, height).none(), frame < 2) << "frame " << frame;
        drawn = now;
    }
    EXPECT_EQ(drawn[2].corners[0].x, before[2].corners[0].x + 0.012f);
}

// A plain quad's uv shows nothing (the backdrop's pieces cut to the screen take one that wavers in
// its last bits); a picture's counts by how far it moves the picture's texels across the quad.
TEST(Damage, AUvChangeCountsByThePixelsItMovesThePicture) {
    const std::string file = "a picture";
    struct Case {
        const char* what;
        bool picture;
        float shift;  // of every u, in units of the whole picture's width
        bool shows_as_before;
    } cases[] = {
        {"a plain quad, any uv", false, 0.25f, true},
        {"a picture, texels moved by a thousandth of a pixel", true, 0.001f / 20, true},
        {"a picture, texels moved by half a pixel", true, 0.5f / 20, false},
    };
    for (const Case& c : cases) {
        std::vector<qs::DrawQuad> before = resting_screen();
        if (c.picture) before[2].texture = {qs::DrawTexture::Kind::File, nullptr, &file};  // 20 pixels wide
        std::vector<qs::DrawQuad> now = before;
        for (glm::vec2& uv : now[2].uv) uv.x += c.shift;
        EXPECT_EQ(qs::Damage::between(before, now, width, height).none(), c.shows_as_before) << c.what;
        if (c.shows_as_before) {
            EXPECT_EQ(now[2].uv, before[2].uv) << c.what << ": the uv drawn is kept";
        }
    }
}

TEST(Damage, AQuadCountsOnlyInsideItsClipAndTheScreen) {
    std::vector<qs::DrawQuad> before = resting_screen(), now = before;
    now[2] = box(-50, 40, 200, 60);
    now[2].clip = {10.4f, 0, 49.6f, 100};
    for (const qs::ScreenRect& part : qs::Damage::between(before, now, width, height)) {
        EXPECT_GE(part.x0, 0);
        EXPECT_LE(part.x1, width);
    }
    EXPECT_EQ(missed_pixels(before, now), 0);
}

TEST(Damage, TheWholeScreenIsOnePartCalledWhole) {
    qs::Damage whole = qs::Damage::whole(width, height);
    EXPECT_TRUE(whole.is_whole());
    ASSERT_EQ(whole.end() - whole.begin(), 1);
    EXPECT_EQ(*whole.begin(), (qs::ScreenRect{0, 0, width, height}));
    std::vector<qs::DrawQuad> before = resting_screen(), now = before;
    now[0].color = {0, 0, 0, 1};
    EXPECT_TRUE(qs::Damage::between(before, now, width, height).is_whole());
}

// A turned quad (a swinging tool) moving: every pixel whose centre it covers, before or now, is drawn
// again, in bands across it rather than its whole box.
TEST(Damage, ATurnedQuadDamagesBandsAcrossItNotItsWholeBox) {
    auto diamond = [](float x, float y) {
        qs::DrawQuad quad = box(0, 0, 1, 1);
        quad.corners = {glm::vec2(x, y - 20), glm::vec2(x + 20, y), glm::vec2(x, y + 20), glm::vec2(x - 20, y)};
        return quad;
    };
    auto inside = [](const qs::DrawQuad& quad, float x, float y) {
        glm::vec2 centre = (quad.corners[0] + quad.corners[2]) / 2.0f;
        return std::abs(x - centre.x) + std::abs(y - centre.y) <= 20;
    };
    const std::vector<qs::DrawQuad> before{box(0, 0, width, height), diamond(25, 30)};
    std::vector<qs::DrawQuad> now{box(0, 0, width, height), diamond(30.5f, 36)};
    const qs::Damage damage = qs::Damage::between(before, now, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inside(before[1], float(x) + 0.5f, float(y) + 0.5f) || inside(now[1], float(x) + 0.5f, float(y) + 0.5f))
                ASSERT_TRUE(in_parts(damage, x, y)) << x << ", " << y;
    const long boxes = qs::touched_by(before[1]).area() + qs::touched_by(now[1]).area();
    EXPECT_LT(damaged_area(damage), boxes * 3 / 4);
}

// Random edits of random lists: moved, recoloured, added and taken quads, many at once, so that
// parts must be joined to stay within the most; no pixel that changed is ever left out.
TEST(Damage, NoChangedPixelIsLeftOutOfRandomEdits) {
    std::mt19937 random(7);
    auto halves = [&random](int from, int to) { return float(std::uniform_int_distribution<int>(2 * from, 2 * to)(random)) / 2; };
    auto random_box = [&] {
        float x = halves(-10, width + 10), y = halves(-10, height + 10);
        return box(x, y, x + halves(1, 20), y + halves(1, 20), {float(random() % 4) / 4, 1, 1, random() % 2 ? 1.0f : 0.5f});
    };
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<qs::DrawQuad> before{box(0, 0, width, height)};
        for (int i = 0; i < 12; ++i) before.push_back(random_box());
        std::vector<qs::DrawQuad> now = before;
        int edits = 1 + int(random() % 8);
        for (int e = 0; e < edits; ++e) {
            std::size_t at = 1 + random() % (now.size() - 1);
            switch (random() % 4) {
            case 0: now[at] = random_box(); break;
            case 1: now[at].color.r += 0.25f; break;
            case 2: now.insert(now.begin() + std::ptrdiff_t(at), random_box()); break;
            case 3: if (now.size() > 2) now.erase(now.begin() + std::ptrdiff_t(at)); break;
            }
        }
        ASSERT_EQ(missed_pixels(before, now), 0) << "trial " << trial;
    }
}

}  // namespace
