// A sprite: a named picture of the assets, with the file it comes from and its size in pixels. The
// resources backend that loaded it owns it; the game holds pointers only.
#pragma once

#include <string>

namespace qs {

struct Sprite {
    std::string name;  // the file name without its extension
    std::string path;  // the picture file, for the drawing backends
    int width = 0;
    int height = 0;
};

}  // namespace qs
