#include "platform/audio/ogg_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace qs {
namespace {

struct VorbisCloser {
    void operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }
};

// The checks a stream passes before its samples: mono, a usable rate, a last page with the length.
ClipHeader checked_header(stb_vorbis* stream) {
    stb_vorbis_info info = stb_vorbis_get_info(stream);
    if (info.channels != 1) throw std::runtime_error("not mono");
    if (info.sample_rate <= 0 || info.sample_rate > 192000) throw std::runtime_error("no usable sample rate");
    // The last page tells the length; a stream cut short has none, a damaged one decodes to another.
    unsigned declared = stb_vorbis_stream_length_in_samples(stream);
    if (declared == 0) throw std::runtime_error("cut off or empty: the stream has no last page");
    return ClipHeader{int(info.sample_rate), declared};
}

std::runtime_error not_vorbis(int error) {
    return std::runtime_error("not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")");
}

}  // namespace

ClipHeader read_ogg_header(const std::string& path) {
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> stream(stb_vorbis_open_filename(path.c_str(), &error, nullptr));
    if (!stream) throw not_vorbis(error);
    return checked_header(stream.get());
}

WavSamples decode_ogg(const std::vector<unsigned char>& bytes) {
    if (bytes.size() > std::size_t(INT_MAX)) throw std::runtime_error("the file is too large");
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> stream(stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr));
    if (!stream) throw not_vorbis(error);
    const ClipHeader header = checked_header(stream.get());
    const unsigned declared = unsigned(header.sample_count);

    WavSamples clip;
    clip.sample_rate = header.sample_rate;
    // A forged length reserves no more than ten minutes.
    clip.samples.reserve(std::min<std::size_t>(declared, std::size_t(header.sample_rate) * 600));
    short frame[4096];
    for (int got; (got = stb_vorbis_get_samples_short_interleaved(stream.get(), 1, frame, int(std::size(frame)))) > 0;)
        clip.samples.insert(clip.samples.end(), frame, frame + got);
    if (clip.samples.size() != declared)
        throw std::runtime_error("damaged: " + std::to_string(clip.samples.size()) + " of its " + std::to_string(declared) +
                                 " samples decode");
    return clip;
}

}  // namespace qs
