#include "platform/net/png_image_data.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stb_image.h>
#include <string_view>

namespace qs {
namespace {

uint32_t big_endian(const unsigned char* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

struct Header {
    uint32_t width = 0, height = 0;
    int bits_per_pixel = 0;  // 0: a depth or colour type no PNG has
    bool interlaced = false;
};

Header read_header(const unsigned char* data) {
    Header header{big_endian(data), big_endian(data + 4)};
    const int depth = data[8], colour_type = data[9];
    const int channels = colour_type == 0 ? 1 : colour_type == 2 ? 3 : colour_type == 3 ? 1 : colour_type == 4 ? 2
                       : colour_type == 6 ? 4 : 0;
    if (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16) header.bits_per_pixel = depth * channels;
    header.interlaced = data[12] == 1;
    return header;
}

// The bytes of the filtered rows: each row its filter byte and its pixels, over the seven passes
// of an interlaced picture (a pass with no pixels has no rows).
std::size_t filtered_size(const Header& header) {
    auto rows = [&header](std::size_t width, std::size_t height) {
        if (width == 0 || height == 0) return std::size_t(0);
        return height * (1 + (width * std::size_t(header.bits_per_pixel) + 7) / 8);
    };
    if (!header.interlaced) return rows(header.width, header.height);
    constexpr int start_x[] = {0, 4, 0, 2, 0, 1, 0}, start_y[] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int step_x[] = {8, 8, 4, 4, 2, 2, 1}, step_y[] = {8, 8, 8, 4, 4, 2, 2};
    std::size_t total = 0;
    for (int pass = 0; pass < 7; ++pass)
        total += rows((header.width + step_x[pass] - 1 - start_x[pass]) / step_x[pass],
                      (header.height + step_y[pass] - 1 - start_y[pass]) / step_y[pass]);
    return total;
}

}  // namespace

std::string png_image_data_refusal(const std::vector<unsigned char>& png) {
    constexpr std::size_t signature = 8, framing = 12;
    Header header;
    bool has_header = false;
    std::vector<unsigned char> compressed;  // every IDAT's data, at most the download's size
    for (std::size_t at = signature; at + 8 <= png.size();) {
        const uint32_t length = big_endian(&png[at]);
        const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const unsigned char* data = &png[at + 8];
        if (type == "IHDR") {
            // The header is the first chunk and the only one: stb_image sizes the picture by the
            // first, so a later one must not size the buffer here.
            if (has_header) return "the PNG has more than one header";
            if (at != signature || length != 13) return "the PNG has no usable header";
            header = read_header(data);
            has_header = true;
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "CgBI") {
            return "a PNG of a kind only one maker's tools read";  // its data is not a zlib stream
        } else if (type == "IEND") {
            break;
        }
        at += framing + length;
    }
    if (!has_header || header.bits_per_pixel == 0) return "the PNG has no usable header";
    const std::size_t needed = filtered_size(header);
    if (compressed.empty() || needed == 0 || needed > std::size_t(INT32_MAX) || compressed.size() > std::size_t(INT32_MAX))
        return "the PNG has no image data";
    std::unique_ptr<char[]> rows(new char[needed]);
    const int inflated = stbi_zlib_decode_buffer(rows.get(), int(needed), reinterpret_cast<const char*>(compressed.data()),
                                                 int(compressed.size()));
    if (inflated == int(needed)) return {};
    return "the image data does not inflate to the " + std::to_string(needed) + " bytes a " +
           std::to_string(header.width) + " x " + std::to_string(header.height) + " picture needs (" +
           (inflated < 0 ? "more, or damaged" : std::to_string(inflated)) + ")";
}

}  // namespace qs
