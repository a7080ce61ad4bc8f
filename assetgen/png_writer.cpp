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

// An indexed PNG whose 256 colours are white at every alpha, index k at alpha k: one byte a pixel,
// which takes a third of the time of an RGBA file to read at the game's start. Rows are written
// unfiltered: for glyphs' coverage that is both smaller and quicker to read.
void write_white_png(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& coverage) {
    std::string rows;
    rows.reserve(coverage.size() + size_t(height));
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(coverage.data()) + size_t(y) * size_t(width), size_t(width));
    }
    int packed_size = 0;
    unsigned char* packed = compress_best(reinterpret_cast<unsigned char*>(rows.data()), int(rows.size()), &packed_size, 9);
    if (!packed) throw std::runtime_error("cannot compress " + path.string());
    std::string header, alphas;
    put_u32(header, uint32_t(width));
    put_u32(header, uint32_t(height));
    header += std::string("\x08\x03\x00\x00\x00", 5); // 8 bits an index, indexed colour
    for (int k = 0; k < 256; ++k) alphas += char(k);
    std::string png = "\x89PNG\r\n\x1a\n";
    put_chunk(png, "IHDR", header);
    put_chunk(png, "PLTE", std::string(256 * 3, char(0xFF)));
    put_chunk(png, "tRNS", alphas);
    put_chunk(png, "IDAT", std::string(reinterpret_cast<char*>(packed), size_t(packed_size)));
    put_chunk(png, "IEND", "");
    STBIW_FREE(packed);
    std::ofstream file(path, std::ios::binary);
    if (!(file << png)) throw std::runtime_error("cannot write " + path.string());
}
