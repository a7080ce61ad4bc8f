// The baked atlas has a glyph for every character of the game's texts, in both weights, and every
// glyph lies inside the atlas picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "asset_reading.h"
#include "game_names.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QS_ASSET_DIR;

nlohmann::json atlas_doc() {
    std::ifstream in(kAssets / "font" / "atlas.json");
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace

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
        for (uint32_t cp = 0x410; cp <= 0x44F; ++cp)
            EXPECT_TRUE(have.count(cp)) << weight << " lacks U+" << std::hex << cp;
    }
}

TEST(FontAtlas, GlyphsLieInsideTheAtlasAndVisibleOnesHaveInk) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    PictureSize atlas = read_picture_size(kAssets / "font" / "atlas.png");
    ASSERT_EQ(atlas.width, doc["width"].get<int>());
    ASSERT_EQ(atlas.height, doc["height"].get<int>());
    for (const char* weight : {"regular", "bold"})
        for (auto& g : doc["fonts"][weight]["glyphs"]) {
            int x = g["x"], y = g["y"], w = g["w"], h = g["h"];
            uint32_t cp = g["codepoint"].get<uint32_t>();
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= atlas.width && y + h <= atlas.height) << std::hex << cp;
            bool blank = cp == 0x20 || cp == 0xA0 || cp == 0xAD;
            if (!blank) {
                EXPECT_GT(w * h, 0) << weight << " U+" << std::hex << cp;
            }
            EXPECT_GT(g["xadvance"].get<double>(), 0) << std::hex << cp;
        }
}

TEST(FontAtlas, SizeSuitsTheLayout) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_GE(doc["pixel_height"].get<double>(), 32);
    double line =
        doc["fonts"]["regular"]["ascent"].get<double>() - doc["fonts"]["regular"]["descent"].get<double>();
    EXPECT_NEAR(line, doc["pixel_height"].get<double>(), 1.0);
}
