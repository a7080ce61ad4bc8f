/*
 * Draws a line of text by decoding its UTF-8 into code points, then asking stb_truetype for each
 * one's coverage bitmap and blending it into the image. Both public functions round each scaled
 * advance to whole pixels before summing, so a width measured first for centring equals the width
 * draw_text returns. No kerning is applied.
 */
#include "text_drawer.h"

#include <cmath>
#include <vector>

namespace {

std::vector<int> codepoints(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = uint8_t(text[i]);
        // The lead byte gives the number of continuation bytes, and the mask keeps its payload
        // bits: 0xC3 0xA9 has one extra, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 233.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        int cp = extra == 0 ? c : c & (0x3F >> extra);
        // The size test keeps a sequence cut off by the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (uint8_t(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

} // namespace

int text_width(const FontFile& font, std::string_view text, float pixel_height) {
    float scale = stbtt_ScaleForPixelHeight(&font.info, pixel_height);
    int width = 0;
    for (int cp : codepoints(text)) {
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&font.info, cp, &advance, &bearing);
        width += int(std::lround(advance * scale));
    }
    return width;
}

int draw_text(Image& img, const FontFile& font, int x, int y, std::string_view text, TextStyle style) {
    float scale = stbtt_ScaleForPixelHeight(&font.info, style.pixel_height);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    int baseline = y + int(std::lround(ascent * scale));
    int pen = x;
    for (int cp : codepoints(text)) {
        int w, h, ox, oy, advance, bearing;
        // ox and oy place the bitmap's top left corner relative to the pen and the baseline.
        unsigned char* glyph = stbtt_GetCodepointBitmap(&font.info, scale, scale, cp, &w, &h, &ox, &oy);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                int coverage = glyph[j * w + i];
                if (style.crisp) coverage = coverage >= 150 ? 255 : 0;
                Color c = style.color;
                c.a = uint8_t(c.a * coverage / 255);
                img.blend(pen + ox + i, baseline + oy + j, c);
            }
        stbtt_FreeBitmap(glyph, nullptr);
        stbtt_GetCodepointHMetrics(&font.info, cp, &advance, &bearing);
        pen += int(std::lround(advance * scale));
    }
    return pen - x;
}
