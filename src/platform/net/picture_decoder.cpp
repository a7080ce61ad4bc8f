#include "platform/net/picture_decoder.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <stb_image.h>

namespace qs {
namespace {

// Promotion pictures come as PNG or JPEG. The other formats stb_image knows are refused before it
// looks at them: its readers of those are where a damaged file does harm (stb_image 2.27 overruns a
// buffer on a 16-bit PNM).
bool png_or_jpeg(const std::vector<unsigned char>& bytes) {
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char jpeg[] = {0xff, 0xd8, 0xff};
    auto starts_with = [&bytes](const auto& signature) {
        return bytes.size() >= sizeof signature && std::equal(std::begin(signature), std::end(signature), bytes.begin());
    };
    return starts_with(png) || starts_with(jpeg);
}

}  // namespace

DecodedPicture decode_picture(const std::vector<unsigned char>& bytes, int max_side) {
    if (bytes.empty()) return {nullptr, "empty download"};
    if (bytes.size() > std::size_t(INT_MAX)) return {nullptr, "download too large to decode"};
    if (!png_or_jpeg(bytes)) return {nullptr, "not a picture: neither PNG nor JPEG"};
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
