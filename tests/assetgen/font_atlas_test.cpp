// The baked atlas has a glyph for every character of the game's texts, in both weights, every glyph
// and its outline lie inside the atlas picture, none over another, and each outline rings its glyph.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "asset_reading.h"
#include "game_names.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QS_ASSET_DIR;

// Parsing with exceptions off turns a missing or malformed file into a discarded value, so each
// test asserts on that before it reads any field.
nlohmann::json atlas_doc() {
    std::ifstream in(kAssets / "font" / "atlas.json");
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace

// Each weight is gathered into its own set, so a character present only in the regular font still
// fails for bold. The texts are checked as written, markup tags included.
TEST(FontAtlas, CoversEveryCharacterOfTheGameTextsInBothWeights) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    for (const char* weight : {"regular", "bold"}) {
        std::set<uint32_t> have;
        for (auto& g : doc["fonts"][weight]["glyphs"])
            have.insert(g["codepoint"].get<uint32_t>());
        for (auto text : kGameTexts)
            for (char32_t cp : utf8_codepoints(text))
                EXPECT_TRUE(have.count(uint32_t(cp)))
                    << weight << " lacks U+" << std::hex << uint32_t(cp) << " of " << text;
        // This range holds the Russian capital and small letters from А to я, whether or not the
        // texts use them; ё, at U+0451, lies outside it.
        for (uint32_t cp = 0x410; cp <= 0x44F; ++cp)
            EXPECT_TRUE(have.count(cp)) << weight << " lacks U+" << std::hex << cp;
    }
}

TEST(FontAtlas, GlyphsLieInsideTheAtlasAndVisibleOnesHaveInk) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    PictureSize atlas = read_picture_size(kAssets / "font" / "atlas.png");
    // Glyph places are in texels of the picture, so they mean something only if the JSON and the
    // PNG agree on the size.
    ASSERT_EQ(atlas.width, doc["width"].get<int>());
    ASSERT_EQ(atlas.height, doc["height"].get<int>());
    for (const char* weight : {"regular", "bold"})
        for (auto& g : doc["fonts"][weight]["glyphs"]) {
            int x = g["x"], y = g["y"], w = g["w"], h = g["h"];
            uint32_t cp = g["codepoint"].get<uint32_t>();
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= atlas.width && y + h <= atlas.height) << std::hex << cp;
            // The space, the no-break space and the soft hyphen may have an empty picture, but
            // they still need a positive advance like the rest.
            bool blank = cp == 0x20 || cp == 0xA0 || cp == 0xAD;
            if (!blank) {
                EXPECT_GT(w * h, 0) << weight << " U+" << std::hex << cp;
            }
            EXPECT_GT(g["xadvance"].get<double>(), 0) << std::hex << cp;
        }
}

// An outline is drawn as one quad over the glyph's place widened by the margin: its picture must be
// blank at its edge (smooth sampling shows no cut there) and inked a few texels out from every
// fully inked texel of its glyph, each way.
TEST(FontAtlas, EachGlyphHasItsOutlineAroundItAndNoPictureOverlapsAnother) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    PictureAlpha atlas = read_alpha(kAssets / "font" / "atlas.png");
    ASSERT_EQ(atlas.width, doc["width"].get<int>());
    const int margin = doc["outline_margin"];
    // The ring is sought 3 texels out while the outermost texel must be blank. With a margin of 4,
    // a glyph's leftmost column looks at outline column 1, just inside blank column 0; a margin of
    // 3 would make the two demands collide.
    ASSERT_GE(margin, 4);
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> pictures;
    for (const char* weight : {"regular", "bold"})
        for (auto& g : doc["fonts"][weight]["glyphs"]) {
            const int x = g["x"], y = g["y"], w = g["w"], h = g["h"];
            // A glyph without a picture has no outline to check.
            if (w == 0 || h == 0) continue;
            const Rect outline{g["outline_x"], g["outline_y"], w + 2 * margin, h + 2 * margin};
            const uint32_t cp = g["codepoint"].get<uint32_t>();
            // This is an assertion because the alpha lookups below do no bounds checking of their
            // own.
            ASSERT_TRUE(outline.x >= 0 && outline.y >= 0 && outline.x + outline.w <= atlas.width &&
                        outline.y + outline.h <= atlas.height)
                << weight << " U+" << std::hex << cp;
            pictures.push_back({x, y, w, h});
            pictures.push_back(outline);
            // First the top and bottom rows of the outline, then its left and right columns; the
            // corners are covered by both.
            for (int i = 0; i < outline.w; ++i)
                for (int j : {0, outline.h - 1})
                    EXPECT_EQ(atlas.at(outline.x + i, outline.y + j), 0) << weight << " U+" << std::hex << cp;
            for (int j = 0; j < outline.h; ++j)
                for (int i : {0, outline.w - 1})
                    EXPECT_EQ(atlas.at(outline.x + i, outline.y + j), 0) << weight << " U+" << std::hex << cp;
            // Misses are summed over the glyph, so a bad outline gives one failure with a count
            // instead of one for each texel.
            int unringed = 0;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    // Partly covered texels at the glyph's smoothed edge are skipped; only those
                    // with full alpha need a ring.
                    if (atlas.at(x + i, y + j) < 255) continue;
                    // Adding the margin moves a glyph texel to its place in the outline picture.
                    // With a margin of 4, texel (0, 0) sits at (4, 4) there, and the step (-3, 0)
                    // looks at (1, 4), which needs alpha above 127.
                    for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}})
                        unringed += atlas.at(outline.x + margin + i + dx, outline.y + margin + j + dy) <= 127;
                }
            EXPECT_EQ(unringed, 0) << weight << " U+" << std::hex << cp;
        }
    // Both weights share one list, so each pair is compared across fonts as well, and a glyph
    // against its own outline.
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            const Rect &p = pictures[a], &q = pictures[b];
            // Touching edges are allowed: a picture at x 0 of width 10 and another at x 10 do not
            // overlap, because 10 < 10 is false.
            EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h)
                << "pictures " << a << " and " << b << " overlap";
        }
}

TEST(FontAtlas, SizeSuitsTheLayout) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_GE(doc["pixel_height"].get<double>(), 32);
    // The descent is subtracted because it is negative below the baseline: an ascent of 26 and a
    // descent of -6 make a line of 32.
    double line =
        doc["fonts"]["regular"]["ascent"].get<double>() - doc["fonts"]["regular"]["descent"].get<double>();
    EXPECT_NEAR(line, doc["pixel_height"].get<double>(), 1.0);
}
