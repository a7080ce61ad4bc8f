/*
 * Reads the atlas description from JSON into a FontAtlas and looks glyphs up in it by weight and
 * codepoint. Loading fills a local atlas and returns it only once both weights are read, so a
 * failure throws and never yields a half-filled one. Lookups then only read the two maps.
 */
#include "platform/render/font_atlas.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/file_bytes.h"

namespace qs {

FontAtlas FontAtlas::load(const std::string& json_path) {
    std::vector<unsigned char> text;
    try {
        text = read_file_bytes(json_path);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("no font atlas at " + json_path);
    }
    FontAtlas atlas;
    // A syntax error, an absent key and a value of the wrong type all throw types derived from
    // this exception, so one handler covers them.
    try {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::string(text.begin(), text.end()));
        atlas.image_path = (std::filesystem::path(json_path).parent_path() / json.at("image").get<std::string>()).string();
        atlas.width = json.at("width");
        atlas.height = json.at("height");
        atlas.pixel_height = json.at("pixel_height");
        atlas.outline_margin = json.at("outline_margin");
        const auto& fonts = json.at("fonts");
        atlas.ascent = fonts.at("regular").at("ascent");
        atlas.descent = fonts.at("regular").at("descent");
        // The pointers lead into the local atlas, so the loop fills its maps directly; a codepoint
        // listed twice keeps its last entry.
        for (auto [name, glyphs] : {std::pair{"regular", &atlas.regular_}, std::pair{"bold", &atlas.bold_}}) {
            for (const auto& g : fonts.at(name).at("glyphs")) {
                (*glyphs)[char32_t(g.at("codepoint").get<uint32_t>())] =
                    Glyph{g.at("x"),         g.at("y"),         g.at("w"),    g.at("h"),   g.at("outline_x"),
                          g.at("outline_y"), g.at("xoff"),      g.at("yoff"), g.at("xadvance")};
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("font atlas " + json_path + " is malformed: " + error.what());
    }
    return atlas;
}

const Glyph* FontAtlas::glyph(FontWeight weight, char32_t codepoint) const {
    const auto& glyphs = weight == FontWeight::Bold ? bold_ : regular_;
    auto found = glyphs.find(codepoint);
    // The pointer leads into the map and is good only while this atlas lives and keeps the entry.
    return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace qs
