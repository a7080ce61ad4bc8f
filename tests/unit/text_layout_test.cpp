// Interface texts laid out with the generated font atlas: Cyrillic, the credits' rich text,
// wrapping and alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/render/text_layout.h"

namespace {

// These tests lay strings out with one font atlas and check the glyphs that come back: how many
// there are, which face, style and colour they have, and where they stand in the box. The atlas is
// loaded before the suite's first test and deleted after its last, so the tests share it and must
// leave it unchanged. Colour parsing needs no atlas, so its test stands outside the fixture.
class TextLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas = new qs::FontAtlas(qs::FontAtlas::load(std::string(QS_ASSET_DIR) + "/font/atlas.json")); }
    static void TearDownTestSuite() { delete atlas; }
    static qs::FontAtlas* atlas;
    qs::Color white{1, 1, 1, 1};
};
qs::FontAtlas* TextLayout::atlas = nullptr;

TEST_F(TextLayout, RussianTextHasAGlyphForEveryLetter) {
    auto glyphs = qs::layout_text(*atlas, "Чувствительность ёЁ", 48, white, {}).glyphs;
    // 16 letters in the long word and 2 after the blank make 18.
    EXPECT_EQ(glyphs.size(), 18u);  // every letter but the blank
}

TEST_F(TextLayout, RichTextTagsStyleTheirRunAndAreNotDrawn) {
    qs::TextBox box;
    box.rich = true;
    box.align = qs::TextAlign::Left;
    auto plain = qs::layout_text(*atlas, "Kelwyn ToolTextures Folded", 48, white, box).glyphs;
    auto rich = qs::layout_text(*atlas, "<b>Kelwyn</b> <i>ToolTextures</i> <color=yellow>Folded</color>", 48, white, box).glyphs;
    ASSERT_EQ(rich.size(), plain.size());
    EXPECT_EQ(rich[0].glyph, atlas->glyph(qs::FontWeight::Bold, 'K'));
    EXPECT_FALSE(rich[0].italic);
    // Blanks yield no glyph, so indexes count letters: Kelwyn takes 0 to 5, ToolTextures 6 to 17,
    // and Folded starts at 18.
    EXPECT_TRUE(rich[6].italic);   // T of ToolTextures
    EXPECT_FALSE(rich[18].italic); // F of Folded
    EXPECT_FLOAT_EQ(rich[18].color.b, 0.016f);
    EXPECT_FLOAT_EQ(rich.back().color.r, 1.0f);
}

TEST_F(TextLayout, UnknownTagsAndPlainTextShowTheirAngleBrackets) {
    qs::TextBox rich;
    rich.rich = true;
    EXPECT_EQ(qs::layout_text(*atlas, "<u>x</u>", 48, white, rich).glyphs.size(), 8u);
    EXPECT_EQ(qs::layout_text(*atlas, "<b>x</b>", 48, white, {}).glyphs.size(), 8u);
    // A tag left open is still taken as a tag, so x alone is drawn.
    EXPECT_EQ(qs::layout_text(*atlas, "<b>x", 48, white, rich).glyphs.size(), 1u);
}

TEST_F(TextLayout, LongTextWrapsAtBlanksWithinTheBoxAndCentresItsLines) {
    qs::TextBox box;
    box.width = 400;
    auto glyphs = qs::layout_text(*atlas, "If you ever get bored check out Skins for Blockvale.", 48, white, box).glyphs;
    std::set<float> rows;
    for (const auto& g : glyphs) {
        EXPECT_GE(g.x, -1.0f);
        EXPECT_LE(g.x + float(g.glyph->w) * g.scale, box.width + 1.0f);
    }
    for (const auto& g : glyphs) rows.insert(std::round(g.y / 40));
    EXPECT_GE(rows.size(), 3u);
    // A centred single line has as much room on its left as on its right.
    auto line = qs::layout_text(*atlas, "OK", 48, white, box).glyphs;
    float left = line.front().x, right = box.width - (line.back().x + float(line.back().glyph->w) * line.back().scale);
    EXPECT_NEAR(left, right, 6.0f);
}

TEST_F(TextLayout, MalformedUtf8IsDrawnAsWhatItCanBe) {
    // The literal is split because a hex escape takes in all hex digits that follow: b would
    // become part of \xc3.
    auto glyphs = qs::layout_text(*atlas, std::string("a\xff\xc3") + "b", 48, white, {}).glyphs;
    EXPECT_GE(glyphs.size(), 2u);
}

TEST(TextColors, NamesAndHexColoursParseOthersDoNot) {
    qs::Color c;
    EXPECT_TRUE(qs::parse_color("yellow", c));
    EXPECT_TRUE(qs::parse_color("#FF000080", c));
    EXPECT_FLOAT_EQ(c.r, 1);
    // 0x80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(c.a, 0.5, 0.01);
    EXPECT_TRUE(qs::parse_color("#00ff00", c));
    EXPECT_FLOAT_EQ(c.g, 1);
    // c still held the alpha of about 0.5 from the parse before, so six digits must set alpha to 1
    // themselves.
    EXPECT_FLOAT_EQ(c.a, 1);
    for (const char* bad : {"", "#12345", "#GGGGGG", "Yellow", "#1234567890"}) EXPECT_FALSE(qs::parse_color(bad, c)) << bad;
}

}  // namespace
