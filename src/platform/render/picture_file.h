// A picture file of the asset folder decoded for a renderer's texture, with stb_image: RGBA rows
// from the top, and pixel art made of k x k single-colour blocks kept at one texel per block
// (pixel_blocks.h), which nearest sampling stretches back to the same pixels.
#pragma once

#include <optional>
#include <string>

#include "platform/render/picture.h"

namespace qs {

// None, with the reason logged, when the file cannot be read as a picture.
std::optional<Picture> read_picture_file(const std::string& path, bool pixel_art);

}  // namespace qs
