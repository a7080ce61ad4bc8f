#include "platform/net/png_chunks.h"

#include <cstddef>
#include <cstdint>

namespace qs {

bool png_chunks_fit(const std::vector<unsigned char>& png) {
    constexpr std::size_t signature = 8, framing = 12;  // a chunk's length, type and checksum
    std::size_t at = signature;
    while (at + 8 <= png.size()) {
        const uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        const bool end = png[at + 4] == 'I' && png[at + 5] == 'E' && png[at + 6] == 'N' && png[at + 7] == 'D';
        if (length > png.size() - at - 8 || png.size() - at - 8 - length < framing - 8) return false;
        if (end) return true;
        at += framing + length;
    }
    return true;  // cut short between chunks: the decoder refuses that itself
}

}  // namespace qs
