/*
 * Turns a UTF-8 string into placed glyphs in three passes: the bytes become codepoints that each
 * carry their own bold, italic and colour, the codepoints are cut into lines, and each line is
 * aligned and walked with a pen. Styles are settled before wrapping, so a line may break inside a
 * tag's span and bold advances count towards its width. Nothing is kept between calls, and the
 * glyph pointers in the result are those the atlas handed out.
 */
#include "platform/render/text_layout.h"

#include <charconv>
#include <string>

namespace qs {
namespace {

struct Styled {
    char32_t codepoint;
    bool bold, italic;
    Color color;
};

// One codepoint from `text` at `at`, which moves past it; malformed bytes read as U+FFFD.
char32_t next_codepoint(std::string_view text, std::size_t& at) {
    // Reads without a bounds check, so the caller must ensure that at is below text.size().
    unsigned char lead = static_cast<unsigned char>(text[at++]);
    // The lead byte's top bits give the count of bytes to follow: 0xC3 >> 5 is 6, so one. A stray
    // continuation byte gives -1 and uses up that byte alone.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask drops the length bits: 0xC3 0xA9 leaves 3 from the lead, then 3 << 6 | 0x29 makes
    // 0xE9.
    char32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed, so a line break or '<' after a cut
        // character keeps its meaning.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) >> 6) != 0x2) return 0xFFFD;
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return codepoint;
}

// Reads the styled codepoints of `text`, following the rich-text tags when `rich` is set.
std::vector<Styled> styled_codepoints(std::string_view text, Color base, bool rich) {
    std::vector<Styled> out;
    // Depths instead of flags: in <b><b>x</b>y the y is still bold. A closing tag without an
    // opening one leaves the depth at zero.
    int bold = 0, italic = 0;
    // The base colour stays at the bottom of the stack, so back() is valid however many </color>
    // tags come.
    std::vector<Color> colors{base};
    std::size_t at = 0;
    while (at < text.size()) {
        if (rich && text[at] == '<') {
            std::size_t close = text.find('>', at);
            // Without a '>' the tag is empty and matches nothing, so the '<' is shown as text.
            std::string_view tag = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
            bool known = true;
            Color color;
            if (tag == "b") ++bold;
            else if (tag == "/b") bold -= bold > 0;
            else if (tag == "i") ++italic;
            else if (tag == "/i") italic -= italic > 0;
            else if (tag == "/color") { if (colors.size() > 1) colors.pop_back(); }
            else if (tag.starts_with("color=") && parse_color(tag.substr(6), color)) colors.push_back(color);
            else known = false;
            // For an unknown tag only its '<' is emitted and reading resumes right after it, so in
            // <<b> the second '<' still opens a bold tag.
            if (known) {
                at = close + 1;
                continue;
            }
        }
        out.push_back({next_codepoint(text, at), bold > 0, italic > 0, colors.back()});
    }
    return out;
}

}  // namespace

bool parse_color(std::string_view text, Color& color) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named named[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},       {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},  {"blue", {0, 0, 1, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
    };
    for (const Named& entry : named) {
        if (entry.name == text) {
            color = entry.color;
            return true;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so the end check is what
    // rejects #12G456.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 7) value = (value << 8) | 0xFF;
    color = {float((value >> 24) & 0xFF) / 255, float((value >> 16) & 0xFF) / 255, float((value >> 8) & 0xFF) / 255,
             float(value & 0xFF) / 255};
    return true;
}

TextLayout layout_text(const FontAtlas& atlas, std::string_view utf8, float font_size, Color color, const TextBox& box) {
    const float scale = atlas.pixel_height > 0 ? font_size / atlas.pixel_height : 1;
    const float line_height = (atlas.ascent - atlas.descent) * scale * 1.15f;
    std::vector<Styled> text = styled_codepoints(utf8, color, box.rich);

    // A codepoint without a glyph measures zero, matching the placing loop below, which skips it
    // without moving the pen.
    auto advance = [&](const Styled& c) {
        const Glyph* glyph = atlas.glyph(c.bold ? FontWeight::Bold : FontWeight::Regular, c.codepoint);
        return glyph ? glyph->xadvance * scale : 0.0f;
    };

    // Split into lines: at line breaks, and at the last blank before the box's width runs out.
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // [begin, end) into `text`
    std::size_t begin = 0, last_blank = std::string::npos;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].codepoint == '\n') {
            lines.emplace_back(begin, i);
            begin = i + 1, width = 0, last_blank = std::string::npos;
            continue;
        }
        if (text[i].codepoint == ' ') last_blank = i;
        width += advance(text[i]);
        // A word wider than the box has no blank to break at and runs over. A blank at the line's
        // start does not count, as breaking there would give an empty line.
        if (box.width > 0 && width > box.width && last_blank != std::string::npos && last_blank > begin) {
            lines.emplace_back(begin, last_blank);
            begin = last_blank + 1, last_blank = std::string::npos, width = 0;
            // Measures again what moves down. With advances of 20 and a width of 100, "ab cde"
            // overflows at e (120): "ab" is a line, the blank is dropped and "cde" starts the next
            // at 60.
            for (std::size_t j = begin; j <= i; ++j) width += advance(text[j]);
        }
    }
    // The last line is added even when empty, so an empty text is still one line high.
    lines.emplace_back(begin, text.size());

    TextLayout placed;
    placed.height = float(lines.size()) * line_height;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        auto [from, to] = lines[line];
        float line_width = 0;
        for (std::size_t i = from; i < to; ++i) line_width += advance(text[i]);
        float pen = box.align == TextAlign::Left     ? 0
                    : box.align == TextAlign::Center ? (box.width - line_width) / 2
                                                     : box.width - line_width;
        float baseline = float(line) * line_height + atlas.ascent * scale;
        for (std::size_t i = from; i < to; ++i) {
            const Styled& c = text[i];
            const Glyph* glyph = atlas.glyph(c.bold ? FontWeight::Bold : FontWeight::Regular, c.codepoint);
            if (!glyph) continue;
            // Blanks have no area: they move the pen but give no quad.
            if (glyph->w > 0 && glyph->h > 0)
                placed.glyphs.push_back({glyph, pen + glyph->xoff * scale, baseline + glyph->yoff * scale, scale, c.italic, c.color});
            pen += glyph->xadvance * scale;
        }
    }
    return placed;
}

}  // namespace qs
