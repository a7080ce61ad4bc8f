// Draws short UTF-8 labels into pictures (contact sheet captions and font sample, the cover's title).
#pragma once
#include <string_view>

#include "font_file.h"
#include "image.h"

struct TextStyle {
    float pixel_height;
    Color color;
    bool crisp = false; // hard-edged pixels instead of smooth coverage, for pixel art
};

int text_width(const FontFile& font, std::string_view text, float pixel_height);
// Draws with the top of the line at y; returns the width drawn.
int draw_text(Image& img, const FontFile& font, int x, int y, std::string_view text, TextStyle style);
