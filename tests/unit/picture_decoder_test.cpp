// Decoding downloaded pictures: PNG only; every other format, and a PNG whose chunk says it is longer
// than the download, is refused before stb_image sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/picture_decoder.h"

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

}  // namespace
