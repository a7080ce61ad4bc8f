#include "platform/audio/ogg_file.h"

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

}  // namespace

WavSamples decode_ogg(const std::vector<unsigned char>& bytes) {
    if (bytes.size() > std::size_t(INT_MAX)) throw std::runtime_error("the file is too large");
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> stream(stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr));
    if (!stream) throw std::runtime_error("not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")");
    stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    if (info.channels != 1) throw std::runtime_error("not mono");
    if (info.sample_rate <= 0 || info.sample_rate > 192000) throw std::runtime_error("no usable sample rate");

    WavSamples clip;
    clip.sample_rate = int(info.sample_rate);
    // The length in the stream's last page can be damaged too: read frame by frame instead.
    short frame[4096];
    for (int got; (got = stb_vorbis_get_samples_short_interleaved(stream.get(), 1, frame, int(std::size(frame)))) > 0;)
        clip.samples.insert(clip.samples.end(), frame, frame + got);
    if (clip.samples.empty()) throw std::runtime_error("no samples");
    return clip;
}

}  // namespace qs
