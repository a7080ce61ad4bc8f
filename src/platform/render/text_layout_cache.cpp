/*
 * Finds a text's layout by the address of its UiText and compares the stored inputs with the
 * current ones. The text's colour is not compared, since layouts are made in white.
 */
#include "platform/render/text_layout_cache.h"

namespace qs {
namespace {
constexpr long forget_after_frames = 600;
}

const TextLayout& TextLayoutCache::layout_of(const UiText& text, float width, long frame) {
    Cached& cached = texts_[&text];
    cached.seen_in_frame = frame;
    if (cached.text != text.text || cached.font_size != text.font_size || cached.width != width ||
        cached.align != text.align || cached.rich != text.rich) {
        cached.text = text.text;
        cached.font_size = text.font_size;
        cached.width = width;
        cached.align = text.align;
        cached.rich = text.rich;
        cached.layout = layout_text(atlas_, text.text, text.font_size, Color{1, 1, 1, 1}, TextBox{width, text.align, text.rich});
    }
    return cached.layout;
}

void TextLayoutCache::forget_unseen(long frame) {
    if (frame % forget_after_frames != 0) return;
    // At frame 1200 a text last seen in frame 599 goes (1199 < 1200), while one seen in 600 stays.
    std::erase_if(texts_, [&](const auto& entry) { return entry.second.seen_in_frame + forget_after_frames < frame; });
}

}  // namespace qs
