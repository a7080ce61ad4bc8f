// The font atlas the asset generator bakes: one picture of white glyphs (coverage in alpha) and, per
// weight, each glyph's place in it and its metrics, in pixels at the atlas's pixel height. Beside each
// glyph lies its outline's place, the glyph's picture with `outline_margin` texels all round, filled
// when the atlas is read (font_outlines.h).
#pragma once

#include <string>
#include <unordered_map>

namespace qs {

struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas picture
    int outline_x = 0, outline_y = 0;  // the outline's picture, w + 2 margins by h + 2 margins
    float xoff = 0, yoff = 0;        // from the pen on the baseline to the glyph's top-left
    float xadvance = 0;
};

enum class FontWeight { Regular, Bold };

class FontAtlas {
public:
    // Reads atlas.json; throws std::runtime_error with the reason when it is missing or malformed.
    static FontAtlas load(const std::string& json_path);

    const Glyph* glyph(FontWeight weight, char32_t codepoint) const;  // none when the atlas lacks it

    template <class Visit>
    void for_each_glyph(Visit&& visit) const {
        for (const auto* glyphs : {&regular_, &bold_})
            for (const auto& [codepoint, glyph] : *glyphs) visit(glyph);
    }

    std::string image_path;  // the atlas picture, beside the json
    int width = 0, height = 0;
    float pixel_height = 0;
    int outline_margin = 0;  // atlas texels from a glyph's picture to its outline's edge
    float ascent = 0, descent = 0;  // of the regular weight, in pixels

private:
    std::unordered_map<char32_t, Glyph> regular_, bold_;
};

}  // namespace qs
