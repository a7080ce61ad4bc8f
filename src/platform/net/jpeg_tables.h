// A check of a JPEG's Huffman tables before stb_image reads them: stb_image 2.27 trusts a table's
// sixteen code counts and writes past its arrays when they add up to more than 256.
#pragma once

#include <vector>

namespace qs {

// False when a Huffman table the decoder could build holds more than 256 codes. Walks the markers as
// the decoder does (scanning past padding and coded data to the next marker), to the end of the
// image; it may look at more segments than the decoder reaches, never fewer. Anything else wrong is
// left to the decoder.
bool jpeg_huffman_tables_fit(const std::vector<unsigned char>& jpeg);

}  // namespace qs
