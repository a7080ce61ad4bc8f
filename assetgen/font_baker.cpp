#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "font_baker.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "font_file.h"
#include "png_writer.h"

namespace {

constexpr float kPixelHeight = 48; // reads well on the 1080 x 1920 layout at the usual label sizes
constexpr int kAtlasWidth = 1024;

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

// Packs both styles into an atlas of the given height; false if they do not fit.
bool pack(std::vector<BakedFont>& fonts, std::vector<unsigned char>& coverage, int height) {
    coverage.assign(size_t(kAtlasWidth) * height, 0);
    stbtt_pack_context ctx;
    if (!stbtt_PackBegin(&ctx, coverage.data(), kAtlasWidth, height, 0, 2, nullptr)) return false;
    bool ok = true;
    for (BakedFont& f : fonts) {
        auto ranges = ranges_for(f);
        ok = ok && stbtt_PackFontRanges(&ctx, f.font->bytes.data(), 0, ranges.data(), int(ranges.size()));
    }
    stbtt_PackEnd(&ctx);
    return ok;
}

nlohmann::json metrics(const BakedFont& f) {
    float scale = stbtt_ScaleForPixelHeight(&f.font->info, kPixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&f.font->info, &ascent, &descent, &gap);
    nlohmann::json glyphs = nlohmann::json::array();
    auto add = [&](int codepoint, const stbtt_packedchar& c) {
        glyphs.push_back({{"codepoint", codepoint},
                          {"x", c.x0},
                          {"y", c.y0},
                          {"w", c.x1 - c.x0},
                          {"h", c.y1 - c.y0},
                          {"xoff", c.xoff},
                          {"yoff", c.yoff},
                          {"xadvance", c.xadvance}});
    };
    for (size_t r = 0; r < std::size(kRanges); ++r)
        for (int i = 0; i < kRanges[r].count; ++i)
            add(kRanges[r].first + i, f.chars[r][i]);
    for (size_t i = 0; i < std::size(kPunctuation); ++i)
        add(kPunctuation[i], f.chars.back()[i]);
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
    std::vector<unsigned char> coverage;
    int height = 512;
    while (!pack(fonts, coverage, height)) {
        height *= 2;
        if (height > 8192) throw std::runtime_error("font atlas does not fit");
    }

    Image atlas(kAtlasWidth, height);
    for (size_t i = 0; i < coverage.size(); ++i)
        atlas.pixels[i] = {255, 255, 255, coverage[i]};
    std::filesystem::create_directories(out / "font");
    write_png(out / "font" / "atlas.png", atlas);

    nlohmann::json doc = {
        {"image", "atlas.png"}, {"width", kAtlasWidth}, {"height", height}, {"pixel_height", kPixelHeight}};
    for (const BakedFont& f : fonts)
        doc["fonts"][f.style] = metrics(f);
    std::ofstream(out / "font" / "atlas.json") << doc.dump(1) << '\n';
}
