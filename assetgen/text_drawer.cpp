#include "text_drawer.h"

#include <cmath>
#include <vector>

int text_width(const FontFile& font, std::string_view text, float pixel_height) {
  float scale = stbtt_ScaleForPixelHeight(&font.info, pixel_height);
  int width = 0;
  for (char ch : text) {
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font.info, uint8_t(ch), &advance, &bearing);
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
  for (char ch : text) {
    int cp = uint8_t(ch), w, h, ox, oy, advance, bearing;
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
