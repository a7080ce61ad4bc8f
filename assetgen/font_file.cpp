/*
 * Compiles stb_truetype's function bodies into this one source and loads a font; a file that fails
 * to open leaves bytes empty and so throws.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "font_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

FontFile::FontFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        throw std::runtime_error("cannot read font " + path.string());
}
