/*
 * Decodes a picture file to RGBA, shrinks block-made pixel art in the decoder's buffer, and copies
 * the result into a Picture that owns its pixels.
 */
#include "platform/render/picture_file.h"

#include <stb_image.h>

#include "platform/render/pixel_blocks.h"
#include "platform/system/log.h"

namespace qs {

std::optional<Picture> read_picture_file(const std::string& path, bool pixel_art) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        log_warning("cannot read the picture " + path + ": " + stbi_failure_reason());
        return std::nullopt;
    }
    // A 64 x 32 picture of 4 x 4 blocks becomes 16 x 8. The copy below then takes only the start
    // of the buffer, where the kept pixels were packed.
    if (int k = pixel_art ? block_size(pixels, width, height) : 1; k > 1) {
        keep_one_pixel_per_block(pixels, width, height, k);
        width /= k;
        height /= k;
    }
    Picture picture{width, height, std::vector<unsigned char>(pixels, pixels + std::size_t(width) * std::size_t(height) * 4)};
    stbi_image_free(pixels);
    return picture;
}

}  // namespace qs
