#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "font_baker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "font_file.h"
#include "platform/render/font_outlines.h"
#include "png_writer.h"

namespace {

constexpr float kPixelHeight = 48; // reads well on the 1080 x 1920 layout at the usual label sizes
constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 1;        // a blank texel between pictures: smooth sampling at a quad's edge reads no neighbour
constexpr int kMaxHeight = 8192;

// Each glyph has a place beside it for its outline, left empty: the game makes the outlines when it
// reads the atlas (font_outlines.h), which keeps the picture small over the wire.
const int kOutlineMargin = qs::outline_margin(kPixelHeight);

struct CodeRange {
    int first, count;
};

// The letters the game's texts are written in: ASCII and the Russian alphabet, then the Russian
// letters outside its block and punctuation the texts may use. Nothing more, so the atlas is as
// small as the texts allow (the game reads and uploads it at every start).
constexpr CodeRange kRanges[] = {{0x20, 95}, {0x410, 64}};
constexpr int kPunctuation[] = {0xA0,   0xAB,   0xBB,   0x401,  0x451,  0x2013, 0x2014, 0x2018,
                                0x2019, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x2116};

struct BakedFont {
    const char* style;
    FontFile* font;
    std::vector<std::vector<stbtt_packedchar>> chars; // one list per range, the punctuation last
};

std::vector<stbtt_pack_range> ranges_for(BakedFont& baked) {
    std::vector<stbtt_pack_range> out;
    baked.chars.clear();
    for (const CodeRange& r : kRanges)
        baked.chars.emplace_back(r.count);
    baked.chars.emplace_back(std::size(kPunctuation));
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range r{};
        r.font_size = kPixelHeight;
        r.first_unicode_codepoint_in_range = kRanges[i].first;
        r.num_chars = kRanges[i].count;
        r.chardata_for_range = baked.chars[i].data();
        out.push_back(r);
    }
    stbtt_pack_range p{};
    p.font_size = kPixelHeight;
    p.array_of_unicode_codepoints = const_cast<int*>(kPunctuation);
    p.num_chars = int(std::size(kPunctuation));
    p.chardata_for_range = baked.chars.back().data();
    out.push_back(p);
    return out;
}

// Renders both styles' glyphs into a scratch picture of the given height; false if they do not fit.
bool render_glyphs(std::vector<BakedFont>& fonts, std::vector<unsigned char>& coverage, int height) {
    coverage.assign(size_t(kAtlasWidth) * height, 0);
    stbtt_pack_context ctx;
    if (!stbtt_PackBegin(&ctx, coverage.data(), kAtlasWidth, height, 0, kPadding, nullptr)) return false;
    bool ok = true;
    for (BakedFont& f : fonts) {
        auto ranges = ranges_for(f);
        ok = ok && stbtt_PackFontRanges(&ctx, f.font->bytes.data(), 0, ranges.data(), int(ranges.size()));
    }
    stbtt_PackEnd(&ctx);
    return ok;
}

// A coverage picture of its own, before it has a place in the atlas.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> alpha;
    bool blank() const { return width == 0 || height == 0; }
    float at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? alpha[size_t(y) * width + x] : 0.0f;
    }
};

Coverage cut_glyph(const std::vector<unsigned char>& scratch, const stbtt_packedchar& c) {
    Coverage glyph{c.x1 - c.x0, c.y1 - c.y0, {}};
    glyph.alpha.resize(size_t(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.alpha[size_t(y) * glyph.width + x] = scratch[size_t(c.y0 + y) * kAtlasWidth + c.x0 + x] / 255.0f;
    return glyph;
}

// A glyph's picture and its outline's empty place, in the atlas.
struct AtlasGlyph {
    Coverage glyph;
    int x = 0, y = 0, outline_x = 0, outline_y = 0;
};

// Packs every visible glyph and its outline into the atlas width; returns the height they take.
int place(std::vector<AtlasGlyph>& glyphs) {
    std::vector<stbrp_rect> rects;
    for (const AtlasGlyph& g : glyphs)
        if (!g.glyph.blank()) {
            const int w = g.glyph.width, h = g.glyph.height, outline_w = w + 2 * kOutlineMargin, outline_h = h + 2 * kOutlineMargin;
            rects.push_back({int(rects.size()), w + kPadding, h + kPadding, 0, 0, 0});
            rects.push_back({int(rects.size()), outline_w + kPadding, outline_h + kPadding, 0, 0, 0});
        }
    std::vector<stbrp_node> nodes(kAtlasWidth);
    stbrp_context ctx;
    stbrp_init_target(&ctx, kAtlasWidth, kMaxHeight, nodes.data(), int(nodes.size()));
    if (!stbrp_pack_rects(&ctx, rects.data(), int(rects.size()))) throw std::runtime_error("font atlas does not fit");
    int height = 0;
    auto rect = rects.cbegin();
    for (AtlasGlyph& g : glyphs) {
        if (g.glyph.blank()) continue;
        const stbrp_rect &glyph = *rect++, &outline = *rect++;
        g.x = glyph.x, g.y = glyph.y, g.outline_x = outline.x, g.outline_y = outline.y;
        height = std::max({height, glyph.y + glyph.h, outline.y + outline.h});
    }
    return height;
}

void draw(std::vector<uint8_t>& atlas, const Coverage& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            atlas[size_t(top + y) * kAtlasWidth + size_t(left + x)] = uint8_t(std::lround(picture.at(x, y) * 255));
}

// Calls `visit(codepoint, packed char)` for every glyph of a style, in the atlas.json's order.
template <class Visit>
void for_each_char(const BakedFont& f, Visit&& visit) {
    for (size_t r = 0; r < std::size(kRanges); ++r)
        for (int i = 0; i < kRanges[r].count; ++i)
            visit(kRanges[r].first + i, f.chars[r][size_t(i)]);
    for (size_t i = 0; i < std::size(kPunctuation); ++i)
        visit(kPunctuation[i], f.chars.back()[i]);
}

// A style's metrics and its glyphs' places; `placed` moves past the style's glyphs.
nlohmann::json metrics(const BakedFont& f, std::vector<AtlasGlyph>::const_iterator& placed) {
    float scale = stbtt_ScaleForPixelHeight(&f.font->info, kPixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&f.font->info, &ascent, &descent, &gap);
    nlohmann::json glyphs = nlohmann::json::array();
    for_each_char(f, [&](int codepoint, const stbtt_packedchar& c) {
        const AtlasGlyph& g = *placed++;
        glyphs.push_back({{"codepoint", codepoint},
                          {"x", g.x},
                          {"y", g.y},
                          {"w", c.x1 - c.x0},
                          {"h", c.y1 - c.y0},
                          {"outline_x", g.outline_x},
                          {"outline_y", g.outline_y},
                          {"xoff", c.xoff},
                          {"yoff", c.yoff},
                          {"xadvance", c.xadvance}});
    });
    return {{"ascent", ascent * scale},
            {"descent", descent * scale},
            {"line_gap", gap * scale},
            {"glyphs", glyphs}};
}

} // namespace

void bake_font_atlas(const std::filesystem::path& regular_ttf, const std::filesystem::path& bold_ttf,
                     const std::filesystem::path& out) {
    FontFile regular(regular_ttf), bold(bold_ttf);
    std::vector<BakedFont> fonts = {{"regular", &regular, {}}, {"bold", &bold, {}}};
    std::vector<unsigned char> scratch;
    int scratch_height = 512;
    while (!render_glyphs(fonts, scratch, scratch_height)) {
        scratch_height *= 2;
        if (scratch_height > kMaxHeight) throw std::runtime_error("font atlas does not fit");
    }

    std::vector<AtlasGlyph> glyphs;
    for (const BakedFont& f : fonts)
        for_each_char(f, [&](int, const stbtt_packedchar& c) {
            glyphs.push_back({cut_glyph(scratch, c)});
        });
    // Only as tall as the glyphs need: the game decodes and uploads every row at its start.
    const int height = place(glyphs);
    std::vector<uint8_t> atlas(size_t(kAtlasWidth) * height, 0);
    for (const AtlasGlyph& g : glyphs)
        draw(atlas, g.glyph, g.x, g.y);
    std::filesystem::create_directories(out / "font");
    write_white_png(out / "font" / "atlas.png", kAtlasWidth, height, atlas);

    nlohmann::json doc = {{"image", "atlas.png"},
                          {"width", kAtlasWidth},
                          {"height", height},
                          {"pixel_height", kPixelHeight},
                          {"outline_margin", kOutlineMargin}};
    auto placed = glyphs.cbegin();
    for (const BakedFont& f : fonts)
        doc["fonts"][f.style] = metrics(f, placed);
    std::ofstream(out / "font" / "atlas.json") << doc.dump(1) << '\n';
}
