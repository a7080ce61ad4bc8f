#include "platform/net/picture_decoder.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <stb_image.h>

#include "platform/net/png_chunks.h"
#include "platform/net/png_image_data.h"

namespace qs {
namespace {

// The promotion picture is a PNG. Every other format stb_image knows is refused before it looks at
// the bytes: stb_image 2.27 overruns a buffer on a 16-bit PNM, and its JPEG decoder writes past its
// Huffman tables and reads far outside them on damaged data, which no check ahead of it can rule out.
bool is_png(const std::vector<unsigned char>& bytes) {
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= sizeof signature && std::equal(std::begin(signature), std::end(signature), bytes.begin());
}

}  // namespace

DecodedPicture decode_picture(const std::vector<unsigned char>& bytes, int max_side) {
    if (bytes.empty()) return {nullptr, "empty download"};
    if (bytes.size() > std::size_t(INT_MAX)) return {nullptr, "download too large to decode"};
    if (!is_png(bytes)) return {nullptr, "not a picture: not a PNG"};
    if (!png_chunks_fit(bytes)) return {nullptr, "not a picture: a PNG chunk runs past the end of the download"};
    const auto* data = bytes.data();
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return {nullptr, std::string("not a picture: ") + stbi_failure_reason()};
    if (width < 1 || height < 1 || width > max_side || height > max_side)
        return {nullptr, "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is larger than " + std::to_string(max_side) + " a side"};
    if (std::string refusal = png_image_data_refusal(bytes); !refusal.empty()) return {nullptr, "not a picture: " + refusal};
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return {nullptr, std::string("cannot decode the picture: ") + stbi_failure_reason()};
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    picture->rgba.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return {picture, {}};
}

}  // namespace qs
