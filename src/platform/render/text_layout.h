// Lays out an interface text with the font atlas: UTF-8 in, one quad per glyph out, placed in the
// text's box (wrapped at blanks to its width, lines aligned), with the simple rich text the credits
// use: <b>…</b>, <i>…</i> and <color=NAME|#RRGGBB[AA]>…</color>. A tag it does not know is shown as
// written. Italic glyphs are drawn slanted, since the atlas has no italic face.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/font_atlas.h"
#include "platform/render/ui_text.h"

namespace qs {

struct PlacedGlyph {
    const Glyph* glyph;
    float x, y;   // top-left of the glyph in the box, in reference pixels
    float scale;  // reference pixels per atlas pixel
    bool italic;
    Color color;
};

struct TextBox {
    float width = 0;  // 0: no wrapping
    TextAlign align = TextAlign::Center;
    bool rich = false;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float height = 0;  // of all its lines
};

TextLayout layout_text(const FontAtlas& atlas, std::string_view utf8, float font_size, Color color, const TextBox& box);

// The colours the rich text knows by name.
bool parse_color(std::string_view text, Color& color);

}  // namespace qs
