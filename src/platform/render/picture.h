// Decoded pixels held in memory: a picture that came from elsewhere than the asset folder (a
// download), for the drawing backends to turn into a texture.
#pragma once

#include <vector>

namespace qs {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4 bytes, rows from the top
};

}  // namespace qs
