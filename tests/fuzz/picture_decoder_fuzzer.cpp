// Any bytes as a downloaded picture: either an error, or a picture within the size limit whose
// pixels are all there.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/net/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int max_side = 256;
    qs::DecodedPicture decoded = qs::decode_picture(std::vector<unsigned char>(data, data + size), max_side);
    if (!decoded.picture) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    const qs::Picture& picture = *decoded.picture;
    if (picture.width < 1 || picture.height < 1 || picture.width > max_side || picture.height > max_side) std::abort();
    if (picture.rgba.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4) std::abort();
    return 0;
}
