// The baked atlas has a glyph for every character of the game's texts, in both weights, every glyph
// and its outline's place lie inside the atlas picture, none over another, the places are left empty,
// and the outlines the game makes in them at load ring their glyphs as the generator's bake did.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_reading.h"
#include "game_names.h"
#include "platform/render/font_outlines.h"
#include "platform/render/picture_file.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QS_ASSET_DIR;

// Parsing with exceptions off turns a missing or malformed file into a discarded value, so each
// test asserts on that before it reads any field.
nlohmann::json atlas_doc() {
    std::ifstream in(kAssets / "font" / "atlas.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// The atlas picture's coverage as the game holds it once it has made the outlines.
PictureAlpha atlas_with_outlines() {
    qs::FontAtlas atlas = qs::FontAtlas::load((kAssets / "font" / "atlas.json").string());
    std::optional<qs::Picture> picture = qs::read_picture_file(atlas.image_path, false);
    if (!picture) return {};
    qs::make_outlines(atlas, picture->rgba.data(), picture->width, picture->height);
    PictureAlpha out{picture->width, picture->height, {}};
    for (size_t i = 3; i < picture->rgba.size(); i += 4) out.alpha.push_back(picture->rgba[i]);
    return out;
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
// empty in the file (it is made at load), and once made blank at its edge (smooth sampling shows no
// cut there) and inked a few texels out from every fully inked texel of its glyph, each way.
TEST(FontAtlas, EachGlyphHasItsOutlineAroundItAndNoPictureOverlapsAnother) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    PictureAlpha file = read_alpha(kAssets / "font" / "atlas.png");
    PictureAlpha atlas = atlas_with_outlines();
    ASSERT_EQ(atlas.width, doc["width"].get<int>());
    ASSERT_EQ(file.width, atlas.width);
    const int margin = doc["outline_margin"];
    ASSERT_GE(margin, 4);
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> pictures;
    for (const char* weight : {"regular", "bold"})
        for (auto& g : doc["fonts"][weight]["glyphs"]) {
            const int x = g["x"], y = g["y"], w = g["w"], h = g["h"];
            if (w == 0 || h == 0) continue;
            const Rect outline{g["outline_x"], g["outline_y"], w + 2 * margin, h + 2 * margin};
            const uint32_t cp = g["codepoint"].get<uint32_t>();
            ASSERT_TRUE(outline.x >= 0 && outline.y >= 0 && outline.x + outline.w <= atlas.width &&
                        outline.y + outline.h <= atlas.height)
                << weight << " U+" << std::hex << cp;
            pictures.push_back({x, y, w, h});
            pictures.push_back(outline);
            int shipped = 0;
            for (int j = 0; j < outline.h; ++j)
                for (int i = 0; i < outline.w; ++i) shipped += file.at(outline.x + i, outline.y + j) != 0;
            EXPECT_EQ(shipped, 0) << weight << " U+" << std::hex << cp << ": its outline's place is not empty";
            for (int i = 0; i < outline.w; ++i)
                for (int j : {0, outline.h - 1})
                    EXPECT_EQ(atlas.at(outline.x + i, outline.y + j), 0) << weight << " U+" << std::hex << cp;
            for (int j = 0; j < outline.h; ++j)
                for (int i : {0, outline.w - 1})
                    EXPECT_EQ(atlas.at(outline.x + i, outline.y + j), 0) << weight << " U+" << std::hex << cp;
            int unringed = 0;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    if (atlas.at(x + i, y + j) < 255) continue;
                    for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}})
                        unringed += atlas.at(outline.x + margin + i + dx, outline.y + margin + j + dy) <= 127;
                }
            EXPECT_EQ(unringed, 0) << weight << " U+" << std::hex << cp;
        }
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            const Rect &p = pictures[a], &q = pictures[b];
            EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h)
                << "pictures " << a << " and " << b << " overlap";
        }
}

// Outlines made at load against the generator's own bake of them (baked_outlines.txt): they differ
// only by the glyphs' coverage being stored in 16 levels, and the bake's outline as well.
TEST(FontAtlas, OutlinesMadeAtLoadMatchTheBakedOnes) {
    nlohmann::json doc = atlas_doc();
    ASSERT_FALSE(doc.is_discarded());
    PictureAlpha atlas = atlas_with_outlines();
    ASSERT_GT(atlas.width, 0);
    std::ifstream in(fs::path(__FILE__).parent_path() / "baked_outlines.txt");
    std::string weight, line;
    int compared = 0;
    while (in >> weight) {
        if (weight[0] == '#') {
            std::getline(in, line);
            continue;
        }
        std::string codepoint;
        int w = 0, h = 0;
        in >> codepoint >> w >> h;
        const nlohmann::json* glyph = nullptr;
        for (auto& g : doc["fonts"][weight]["glyphs"])
            if (g["codepoint"].get<uint32_t>() == std::stoul(codepoint, nullptr, 16)) glyph = &g;
        ASSERT_NE(glyph, nullptr) << weight << " U+" << codepoint;
        const int margin = doc["outline_margin"], x = (*glyph)["outline_x"], y = (*glyph)["outline_y"];
        ASSERT_EQ(w, (*glyph)["w"].get<int>() + 2 * margin) << weight << " U+" << codepoint;
        ASSERT_EQ(h, (*glyph)["h"].get<int>() + 2 * margin) << weight << " U+" << codepoint;
        int largest = 0;
        double total = 0;
        for (int j = 0; j < h; ++j) {
            in >> line;
            ASSERT_EQ(line.size(), size_t(2 * w));
            for (int i = 0; i < w; ++i) {
                int difference = std::abs(atlas.at(x + i, y + j) - std::stoi(line.substr(size_t(2 * i), 2), nullptr, 16));
                largest = std::max(largest, difference);
                total += difference;
            }
        }
        EXPECT_LE(largest, 20) << weight << " U+" << codepoint;
        EXPECT_LE(total / (w * h), 1.5) << weight << " U+" << codepoint;
        ++compared;
    }
    EXPECT_EQ(compared, 3);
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
