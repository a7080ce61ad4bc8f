// A sprite: a named picture of the assets, with the file it comes from and its size in pixels, or a
// downloaded picture with its pixels. Whoever made it owns it; the game holds pointers only.
#pragma once

#include <memory>
#include <string>

#include "platform/render/picture.h"

namespace qs {

struct Sprite {
    std::string name;  // the file name without its extension
    std::string path;  // the picture file, for the drawing backends
    int width = 0;
    int height = 0;
    std::shared_ptr<const Picture> pixels;  // set for a downloaded picture: drawn from these, not from `path`
};

}  // namespace qs
