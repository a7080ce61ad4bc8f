/*
 * Decodes a whole mono Ogg Vorbis file into floats through vorbisfile, block by block until the
 * stream ends.
 */
#include "ogg_reader.h"

#include <memory>
#include <stdexcept>

#include <vorbis/vorbisfile.h>

namespace {

struct FileCloser {
    void operator()(OggVorbis_File* f) const { ov_clear(f); }
};

} // namespace

std::vector<float> decode_ogg_file(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot decode " + path.string());
    // Takes ownership only after a successful open; from here on every throw still closes the
    // file.
    std::unique_ptr<OggVorbis_File, FileCloser> open(&file);
    if (ov_info(&file, -1)->channels != 1) throw std::runtime_error(path.string() + " is not mono");
    std::vector<float> samples;
    float** pcm = nullptr;
    int section = 0;
    for (long got; (got = ov_read_float(&file, &pcm, 4096, &section)) != 0;) {
        if (got < 0) throw std::runtime_error(path.string() + " is damaged");
        // pcm points into the decoder's own buffer, so the samples are copied before the next
        // read.
        samples.insert(samples.end(), pcm[0], pcm[0] + got);
    }
    return samples;
}
