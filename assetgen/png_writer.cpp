#include "png_writer.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Debian's zlib at its best level in place of stb's own compressor: a picture is written once and
// downloaded by every phone, and comes out about a seventh smaller. Null when it cannot.
unsigned char* compress_best(const unsigned char* data, int length, int* packed_length, int) {
    uLongf size = compressBound(uLong(length));
    auto* packed = static_cast<unsigned char*>(std::malloc(size));
    if (!packed || compress2(packed, &size, data, uLong(length), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(packed);
        return nullptr;
    }
    *packed_length = int(size);
    return packed;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS compress_best
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

void write_png(const std::filesystem::path& path, const Image& image) {
    static_assert(sizeof(Color) == 4, "pixels must be packed RGBA bytes");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw std::runtime_error("cannot write " + path.string());
}

namespace {

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = ~0u;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put_u32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

// A PNG chunk: its length, its type, its data, and the CRC of type and data.
void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, uint32_t(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    put_u32(out, crc32(typed));
}

} // namespace

// An indexed PNG of 4 bits a pixel whose 16 colours are white at evenly spaced alphas, index k at
// alpha 17 k: coverage rounded to the nearest of 16 levels, which smooth sampling and the eye cannot
// tell from 256 at the sizes texts are drawn, in about half the bytes of one byte a pixel (every
// phone downloads the atlas before its first frame). Rows are written unfiltered: for glyphs'
// coverage that is both smaller and quicker to read.
void write_white_png(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& coverage) {
    constexpr int kLevels = 16;
    const size_t row_bytes = (size_t(width) + 1) / 2;
    std::string rows(size_t(height) * (row_bytes + 1), '\0');
    for (int y = 0; y < height; ++y) {
        char* row = rows.data() + size_t(y) * (row_bytes + 1) + 1;  // after the row's filter byte, 0: none
        for (int x = 0; x < width; ++x) {
            int level = (coverage[size_t(y) * size_t(width) + size_t(x)] * (kLevels - 1) + 127) / 255;
            row[x / 2] = char(row[x / 2] | (x % 2 ? level : level << 4));
        }
    }
    int packed_size = 0;
    unsigned char* packed = compress_best(reinterpret_cast<unsigned char*>(rows.data()), int(rows.size()), &packed_size, 9);
    if (!packed) throw std::runtime_error("cannot compress " + path.string());
    std::string header, alphas;
    put_u32(header, uint32_t(width));
    put_u32(header, uint32_t(height));
    header += std::string("\x04\x03\x00\x00\x00", 5); // 4 bits an index, indexed colour
    for (int k = 0; k < kLevels; ++k) alphas += char(k * 255 / (kLevels - 1));
    std::string png = "\x89PNG\r\n\x1a\n";
    put_chunk(png, "IHDR", header);
    put_chunk(png, "PLTE", std::string(kLevels * 3, char(0xFF)));
    put_chunk(png, "tRNS", alphas);
    put_chunk(png, "IDAT", std::string(reinterpret_cast<char*>(packed), size_t(packed_size)));
    put_chunk(png, "IEND", "");
    STBIW_FREE(packed);
    std::ofstream file(path, std::ios::binary);
    if (!(file << png)) throw std::runtime_error("cannot write " + path.string());
}
