// Decoding downloaded pictures: PNG only; every other format, a PNG whose chunk says it is longer
// than the download, and one whose image data inflates to more or less than its header's size needs,
// is refused before stb_image decodes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/net/picture_decoder.h"

// Debian's libstb has stb_image_write's deflate; its header declares it only with the implementation.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);

namespace {

std::vector<unsigned char> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PictureDecoder, RefusalsSayWhy) {
    struct Case {
        std::string file;
        const char* error;
    };
    const std::string png = "\x89PNG\r\n\x1a\n";
    for (const Case& c : {
             // A 16-bit PNM of 2 x 2 pixels (stb_image 2.27 overruns its buffer on this one), a BMP, a GIF.
             Case{std::string("P6\n2 2\n525\n") + std::string(24, '\x01'), "not a picture: not a PNG"},
             Case{std::string("BM") + std::string(60, '\0'), "not a picture: not a PNG"},
             Case{std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13), "not a picture: not a PNG"},
             // A JPEG whose one Huffman table counts 255 codes of every length (2.27 writes past it).
             Case{std::string("\xff\xd8\xff\xc4\x00\x13\x00", 7) + std::string(16, '\xff') + "\xff\xd9",
                  "not a picture: not a PNG"},
             // A header chunk that says it holds 2 GiB (2.27 grows its buffer to that first).
             Case{png + std::string("\x80\x00\x00\x00IHDR", 8) + std::string(17, '\0'),
                  "not a picture: a PNG chunk runs past the end of the download"},
             Case{png + std::string("\x00\x00\x00\x0dIHDR", 8) + std::string(5, '\0'),
                  "not a picture: a PNG chunk runs past the end of the download"},
         }) {
        qs::DecodedPicture decoded = qs::decode_picture(bytes_of(c.file), 256);
        EXPECT_EQ(decoded.picture, nullptr);
        EXPECT_EQ(decoded.error, c.error);
    }
}

// A PNG of that header whose image data is `filtered` (the rows with their filter bytes) deflated.
// The checksums are left at 0: stb_image reads none.
std::string png_of(uint32_t width, uint32_t height, char depth, char colour_type, char interlace, const std::string& filtered) {
    auto chunk = [](const std::string& type, const std::string& data) {
        const auto size = uint32_t(data.size());
        return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + type + data + std::string(4, '\0');
    };
    auto big_endian = [](uint32_t value) { return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; };
    int packed_size = 0;
    unsigned char* packed = stbi_zlib_compress(reinterpret_cast<unsigned char*>(const_cast<char*>(filtered.data())),
                                               int(filtered.size()), &packed_size, 8);
    std::string data(reinterpret_cast<char*>(packed), std::size_t(packed_size));
    std::free(packed);
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", big_endian(width) + big_endian(height) + std::string{depth, colour_type, 0, 0, interlace}) +
           chunk("IDAT", data) + chunk("IEND", "");
}

// The same file with a second header chunk, of a huge picture, right after its first.
std::string with_second_header(const std::string& png) {
    constexpr std::size_t after_first_header = 8 + 12 + 13;
    const std::string second("\x00\x00\x00\x0dIHDR\x20\x00\x00\x00\x00\x00\x00\x02\x08\x00\x00\x00\x00\x00\x00\x00\x00", 25);
    return png.substr(0, after_first_header) + second + png.substr(after_first_header);
}

TEST(PictureDecoder, ImageDataMustInflateToWhatTheHeaderNeeds) {
    struct Case {
        const char* what;
        std::string file;
        const char* error;  // none: decoded
    };
    const std::string rgba_3x2(2 * (1 + 3 * 4), '\0');  // two rows of three RGBA pixels, each row its filter byte
    // Interlaced, the seven passes of 3 x 2 pixels hold rows of 1, 1, 1 and 3 pixels.
    const std::string interlaced_3x2(3 * (1 + 4) + (1 + 3 * 4), '\0');
    for (const Case& c : {
             Case{"exactly the rows", png_of(3, 2, 8, 6, 0, rgba_3x2), nullptr},
             Case{"interlaced, exactly its passes", png_of(3, 2, 8, 6, 1, interlaced_3x2), nullptr},
             Case{"16-bit grey", png_of(2, 2, 16, 0, 0, std::string(2 * (1 + 2 * 2), '\0')), nullptr},
             Case{"a byte more", png_of(3, 2, 8, 6, 0, rgba_3x2 + '\0'),
                  "not a picture: the image data does not inflate to the 26 bytes a 3 x 2 picture needs (more, or damaged)"},
             Case{"a 1 x 1 picture whose data inflates to 4 MiB", png_of(1, 1, 8, 6, 0, std::string(4 << 20, '\0')),
                  "not a picture: the image data does not inflate to the 5 bytes a 1 x 1 picture needs (more, or damaged)"},
             Case{"a byte fewer", png_of(3, 2, 8, 6, 0, rgba_3x2.substr(1)),
                  "not a picture: the image data does not inflate to the 26 bytes a 3 x 2 picture needs (25)"},
             Case{"the interlaced size taken for a plain one", png_of(3, 2, 8, 6, 0, interlaced_3x2),
                  "not a picture: the image data does not inflate to the 26 bytes a 3 x 2 picture needs (more, or damaged)"},
             // A second header of 536870912 x 2 grey pixels after a good one: stb_image reads the first, and
             // sizing by the second asked for 1 GiB before anything was inflated.
             Case{"a second header after the first", with_second_header(png_of(3, 2, 8, 6, 0, rgba_3x2)),
                  "not a picture: the PNG has more than one header"},
         }) {
        qs::DecodedPicture decoded = qs::decode_picture(bytes_of(c.file), 256);
        if (!c.error) {
            ASSERT_NE(decoded.picture, nullptr) << c.what << ": " << decoded.error;
            EXPECT_EQ(decoded.picture->rgba.size(), std::size_t(decoded.picture->width * decoded.picture->height * 4)) << c.what;
        } else {
            EXPECT_EQ(decoded.picture, nullptr) << c.what;
            EXPECT_EQ(decoded.error, c.error) << c.what;
        }
    }
}

}  // namespace
