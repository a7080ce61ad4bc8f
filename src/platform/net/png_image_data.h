// A check of a PNG's image data before stb_image decodes it: the data is inflated into a buffer of
// exactly the size the header's width, height, depth, colour type and interlacing need, so data
// that inflates to more is refused having cost no more memory than that picture. stb_image 2.27
// grows its buffer for as long as the data goes on: a 1 x 1 picture of 2 MB can ask for gigabytes.
#pragma once

#include <string>
#include <vector>

namespace qs {

// "" when the image data inflates to exactly what the header needs; else why not. Expects the
// chunks already checked by png_chunks_fit and the header's size already within the limits.
std::string png_image_data_refusal(const std::vector<unsigned char>& png);

}  // namespace qs
