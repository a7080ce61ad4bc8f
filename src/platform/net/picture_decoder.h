// Turns downloaded bytes into a picture, only when they are a PNG picture stb_image reads and it is
// no wider or taller than the limit; its chunks and size are checked before any pixel is decoded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace qs {

struct DecodedPicture {
    std::shared_ptr<const Picture> picture;  // none on failure
    std::string error;
};

DecodedPicture decode_picture(const std::vector<unsigned char>& bytes, int max_side);

}  // namespace qs
