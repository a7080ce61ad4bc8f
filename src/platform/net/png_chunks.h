// A check of a PNG's chunk lengths before stb_image reads them: stb_image 2.27 grows its buffer to
// a chunk's stated length before it reads the chunk, so a download of a hundred bytes can ask for
// gigabytes.
#pragma once

#include <vector>

namespace qs {

// False when a chunk before the image's end says it is longer than what is left of the bytes.
bool png_chunks_fit(const std::vector<unsigned char>& png);

}  // namespace qs
