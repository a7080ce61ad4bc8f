// The laid-out texts of the interface, for every render backend: a text is laid out again only when
// its text, size, width, alignment or rich-text flag changed, so a steady frame allocates nothing.
// Texts not drawn for a while are forgotten.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/ui_text.h"

namespace qs {

class TextLayoutCache {
public:
    explicit TextLayoutCache(const FontAtlas& atlas) : atlas_(atlas) {}

    // The layout of `text` in a box `width` wide; `frame` counts the frames drawn.
    const TextLayout& layout_of(const UiText& text, float width, long frame);
    // Every 600 frames, drops the texts not drawn in the last 600.
    void forget_unseen(long frame);

private:
    struct Cached {
        std::string text;
        float font_size = 0, width = 0;
        TextAlign align = TextAlign::Center;
        bool rich = false;
        TextLayout layout;
        long seen_in_frame = 0;
    };

    const FontAtlas& atlas_;
    std::unordered_map<const UiText*, Cached> texts_;
};

}  // namespace qs
