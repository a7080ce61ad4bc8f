#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "png_writer.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

void write_png(const std::filesystem::path& path, const Image& image) {
    static_assert(sizeof(Color) == 4, "pixels must be packed RGBA bytes");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw std::runtime_error("cannot write " + path.string());
}

void write_white_png(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& coverage) {
    std::vector<uint8_t> grey_alpha(coverage.size() * 2, 255);
    for (size_t i = 0; i < coverage.size(); ++i) grey_alpha[i * 2 + 1] = coverage[i];
    // Rows written unfiltered: for glyphs' coverage that is the smaller file, and the quicker one to
    // read at the game's start (a third less time than with the writer's chosen filters).
    stbi_write_force_png_filter = 0;
    bool written = stbi_write_png(path.c_str(), width, height, 2, grey_alpha.data(), width * 2);
    stbi_write_force_png_filter = -1;
    if (!written) throw std::runtime_error("cannot write " + path.string());
}
