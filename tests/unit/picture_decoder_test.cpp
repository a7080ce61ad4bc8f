// Decoding downloaded pictures: PNG and JPEG only; every other format, a JPEG whose Huffman table
// would overrun stb_image's arrays and a PNG whose chunk says it is longer than the download are
// refused before decoding.
#include <gtest/gtest.h>

#include <stb_image_write.h>
#include <string>
#include <vector>

#include "platform/net/picture_decoder.h"

namespace {

std::vector<unsigned char> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PictureDecoder, AJpegDecodes) {
    std::vector<unsigned char> jpeg;
    std::vector<unsigned char> pixels(6 * 4 * 3, 120);
    stbi_write_jpg_to_func([](void* out, void* data, int size) {
        auto* bytes = static_cast<unsigned char*>(data);
        static_cast<std::vector<unsigned char>*>(out)->insert(static_cast<std::vector<unsigned char>*>(out)->end(), bytes, bytes + size);
    }, &jpeg, 6, 4, 3, pixels.data(), 90);
    qs::DecodedPicture decoded = qs::decode_picture(jpeg, 256);
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    EXPECT_EQ(decoded.picture->width, 6);
    EXPECT_EQ(decoded.picture->height, 4);
    EXPECT_EQ(decoded.picture->rgba.size(), 6u * 4u * 4u);
}

TEST(PictureDecoder, FormatsOtherThanPngAndJpegAreRefused) {
    // A 16-bit PNM of 2 x 2 pixels (stb_image 2.27 overruns its buffer on this one), a BMP and a GIF.
    for (const std::string& file : {std::string("P6\n2 2\n525\n") + std::string(24, '\x01'),
                                    std::string("BM") + std::string(60, '\0'),
                                    std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13)}) {
        qs::DecodedPicture decoded = qs::decode_picture(bytes_of(file), 256);
        EXPECT_EQ(decoded.picture, nullptr);
        EXPECT_EQ(decoded.error, "not a picture: neither PNG nor JPEG");
    }
}

TEST(PictureDecoder, AJpegTableOfMoreThan256CodesIsRefused) {
    // Start of image, then one table of class 0 whose sixteen counts say 255 codes of every length.
    std::string file = std::string("\xff\xd8\xff\xc4\x00\x13\x00", 7) + std::string(16, '\xff') + "\xff\xd9";
    qs::DecodedPicture decoded = qs::decode_picture(bytes_of(file), 256);
    EXPECT_EQ(decoded.picture, nullptr);
    EXPECT_EQ(decoded.error, "not a picture: a JPEG table holds more than 256 codes");
}

TEST(PictureDecoder, APngChunkLongerThanTheDownloadIsRefused) {
    // The signature, then a header chunk that says it holds 2 GiB.
    std::string file = std::string("\x89PNG\r\n\x1a\n\x80\x00\x00\x00IHDR", 16) + std::string(17, '\0');
    qs::DecodedPicture decoded = qs::decode_picture(bytes_of(file), 256);
    EXPECT_EQ(decoded.picture, nullptr);
    EXPECT_EQ(decoded.error, "not a picture: a PNG chunk runs past the end of the download");
}

}  // namespace
