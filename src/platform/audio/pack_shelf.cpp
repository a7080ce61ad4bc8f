/*
 * Turns a clip's origin into samples, from a WAV file directly or through a pack kept in a map
 * under its path. `open` settles a pack once, with a decoder or an error, and `read` calls it
 * before decoding. `coming` must be false before either is called for a fetched pack, as `open`
 * does not look at that flag.
 */
#include "platform/audio/pack_shelf.h"

#include <stdexcept>

#include "platform/system/file_bytes.h"

namespace qs {

bool PackShelf::coming(const ClipOrigin& origin) const {
    if (origin.pack.empty()) return false;
    auto shelved = packs_.find(origin.pack);
    return shelved != packs_.end() && shelved->second.coming;
}

WavSamples PackShelf::read(const ClipOrigin& origin) {
    if (origin.pack.empty()) {
        WavSamples wav = read_wav_file(origin.file);
        if (wav.samples.size() != origin.count) throw std::runtime_error("the file changed since its header was read");
        return wav;
    }
    open(origin);
    Shelved& shelved = packs_[origin.pack];
    if (!shelved.opened) throw std::runtime_error("its pack " + origin.pack + " does not read: " + shelved.error);
    WavSamples wav;
    wav.sample_rate = origin.rate;
    wav.samples = shelved.opened->decode(origin.first, origin.count);
    return wav;
}

bool PackShelf::open(const ClipOrigin& origin) {
    if (origin.pack.empty()) return false;
    Shelved& shelved = packs_[origin.pack];
    // Either outcome is final: an opened pack is reused, a failed one is not tried again.
    if (shelved.opened || !shelved.error.empty()) return false;
    try {
        std::vector<unsigned char> bytes = shelved.bytes.empty() ? read_file_bytes(origin.file) : std::move(shelved.bytes);
        shelved.opened = std::make_unique<SoundPack>(std::move(bytes), origin.rate);
    } catch (const std::exception& error) {
        shelved.error = error.what();
    }
    // True after a failure too, since the step was spent; `read` reports the error.
    return true;
}

void PackShelf::expect(const std::string& pack) { packs_[pack].coming = true; }

void PackShelf::arrived(const std::string& pack, std::vector<unsigned char> bytes) {
    Shelved& shelved = packs_[pack];
    shelved.coming = false;
    shelved.bytes = std::move(bytes);
    // Without an error here, `open` would take the empty bytes for none fetched and turn to the
    // file.
    if (shelved.bytes.empty()) shelved.error = "it came empty";
}

void PackShelf::not_coming(const std::string& pack, const std::string& why) {
    Shelved& shelved = packs_[pack];
    shelved.coming = false;
    shelved.error = why;
}

}  // namespace qs
