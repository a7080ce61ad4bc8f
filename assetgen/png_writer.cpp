#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "png_writer.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

void write_png(const std::filesystem::path& path, const Image& image) {
    static_assert(sizeof(Color) == 4, "pixels must be packed RGBA bytes");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw std::runtime_error("cannot write " + path.string());
}
