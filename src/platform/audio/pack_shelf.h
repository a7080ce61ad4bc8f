// The loader's reading of samples from a clip's origin: a WAV file as it is, or a stretch of a
// pack, whose stream is read and checked whole once, when the first clip of it is read, and kept.
// A pack the page fetches after its first frame is "coming" until its bytes arrive (or fail to).
// Used from one thread at a time: the desktop's loading thread, or the page's one thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/wav_file.h"

namespace qs {

class PackShelf {
public:
    // Whether the clip's pack is still on its way.
    bool coming(const ClipOrigin& origin) const;
    // Reads and checks the clip's pack if that is not done yet: true when it did (a step of its own,
    // so a reader that shares its time can stop after it). False for a WAV clip.
    bool open(const ClipOrigin& origin);
    // The clip's samples. Throws std::runtime_error naming what is wrong.
    WavSamples read(const ClipOrigin& origin);

    // A fetched pack: on its way, then its bytes or why there are none.
    void expect(const std::string& pack);
    void arrived(const std::string& pack, std::vector<unsigned char> bytes);
    void not_coming(const std::string& pack, const std::string& why);

private:
    struct Shelved {
        bool coming = false;
        std::vector<unsigned char> bytes;  // until opened
        std::unique_ptr<SoundPack> opened;
        std::string error;  // why it cannot be read, once that is known
    };
    std::map<std::string, Shelved> packs_;  // by their path relative to the asset folder
};

}  // namespace qs
