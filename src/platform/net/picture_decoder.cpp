#include "platform/net/picture_decoder.h"

#include <algorithm>
#include <climits>
#include <stb_image.h>

#include "platform/net/jpeg_tables.h"
#include "platform/net/png_chunks.h"

namespace qs {
namespace {

// Promotion pictures come as PNG or JPEG. The other formats stb_image knows are refused before it
// looks at them: its readers of those are where a damaged file does harm (stb_image 2.27 overruns a
// buffer on a 16-bit PNM).
constexpr unsigned char png_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char jpeg_signature[] = {0xff, 0xd8, 0xff};

template <std::size_t size>
bool starts_with(const std::vector<unsigned char>& bytes, const unsigned char (&signature)[size]) {
    return bytes.size() >= size && std::equal(signature, signature + size, bytes.begin());
}

}  // namespace

DecodedPicture decode_picture(const std::vector<unsigned char>& bytes, int max_side) {
    if (bytes.empty()) return {nullptr, "empty download"};
    if (bytes.size() > std::size_t(INT_MAX)) return {nullptr, "download too large to decode"};
    const bool jpeg = starts_with(bytes, jpeg_signature);
    if (!jpeg && !starts_with(bytes, png_signature)) return {nullptr, "not a picture: neither PNG nor JPEG"};
    if (!jpeg && !png_chunks_fit(bytes)) return {nullptr, "not a picture: a PNG chunk runs past the end of the download"};
    if (jpeg && !jpeg_huffman_tables_fit(bytes)) return {nullptr, "not a picture: a JPEG table holds more than 256 codes"};
    const auto* data = bytes.data();
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return {nullptr, std::string("not a picture: ") + stbi_failure_reason()};
    if (width < 1 || height < 1 || width > max_side || height > max_side)
        return {nullptr, "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is larger than " + std::to_string(max_side) + " a side"};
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
