#include "platform/net/jpeg_tables.h"

#include <cstddef>

namespace qs {
namespace {

constexpr unsigned char define_huffman_tables = 0xc4, start_of_scan = 0xda, end_of_image = 0xd9;

bool is_restart(unsigned char marker) { return marker >= 0xd0 && marker <= 0xd7; }

// The decoder's view of the bytes: past the end it reads zeros.
struct Reader {
    const std::vector<unsigned char>& bytes;
    std::size_t at;
    int byte() { return at < bytes.size() ? bytes[at++] : (++at, 0); }
    int word() { return byte() << 8 | byte(); }
};

// The tables of one define-tables segment, read as the decoder reads them; false when one holds
// more than 256 codes. A segment the decoder refuses for another reason counts as fitting.
bool segment_fits(Reader reader) {
    int left = reader.word() - 2;
    while (left > 0) {
        int kind = reader.byte();
        if (kind >> 4 > 1 || (kind & 15) > 3) return true;
        int codes = 0;
        for (int length = 0; length < 16; ++length) codes += reader.byte();
        if (codes > 256) return false;
        reader.at += std::size_t(codes);
        left -= 17 + codes;
    }
    return true;
}

}  // namespace

bool jpeg_huffman_tables_fit(const std::vector<unsigned char>& jpeg) {
    std::size_t at = 2;  // past the start of the image
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != 0xff) {  // padding between segments: the decoder scans on for the next marker
            ++at;
            continue;
        }
        const unsigned char marker = jpeg[at + 1];
        if (marker == 0xff) {  // a fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == end_of_image) return true;
        if (marker == 0x01 || is_restart(marker)) continue;  // markers without a length
        if (marker == define_huffman_tables && !segment_fits(Reader{jpeg, at})) return false;
        if (at + 1 >= jpeg.size()) return true;
        at += std::size_t(jpeg[at] << 8 | jpeg[at + 1]);
        if (marker == start_of_scan) {  // the coded data runs to the next marker that is not a restart
            while (at + 1 < jpeg.size() &&
                   !(jpeg[at] == 0xff && jpeg[at + 1] != 0 && jpeg[at + 1] != 0xff && !is_restart(jpeg[at + 1])))
                ++at;
        }
    }
    return true;
}

}  // namespace qs
