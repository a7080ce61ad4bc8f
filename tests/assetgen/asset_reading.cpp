/*
 * Turns generated sounds, pictures and text back into plain numbers that tests can measure. A WAV
 * is walked chunk by chunk from its raw bytes, while its packed copy goes through the game's own
 * index and pack shelf; both end in the same Wav, so one set of measures serves either. Pictures
 * are decoded by stb_image, whose code is compiled here because the define stands before its
 * include. An unreadable sound or picture comes back empty or zero, so a caller has to check for
 * that.
 */
#define STB_IMAGE_IMPLEMENTATION
#include "asset_reading.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/audio/pack_shelf.h"
#include "platform/audio/sound_pack.h"
#include "platform/system/file_bytes.h"

namespace {

// Little-endian, built from the highest byte down: 34 12 gives 0x1234. The caller keeps at + bytes
// within b.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

} // namespace

// Relative to 32768, so a peak of 16384 gives about -6.02. Silence gets -999, since the logarithm
// of zero is not finite.
double Wav::peak_dbfs() const {
    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    return peak ? 20 * std::log10(peak / 32768.0) : -999;
}

// Samples are taken only once a "fmt " chunk has set 16 bits, so it must come before "data". Other
// chunks are stepped over by their size.
Wav read_wav(const std::filesystem::path& path) {
    std::string b = file_bytes(path);
    Wav w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return w;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            w.format = int(le(b, at + 8, 2)), w.channels = int(le(b, at + 10, 2));
            w.sample_rate = int(le(b, at + 12, 4)), w.bits = int(le(b, at + 22, 2));
        } else if (id == "data" && w.bits == 16) {
            // Stops at the chunk's end or the file's, whichever is first, and drops a lone last
            // byte.
            for (size_t i = 0; i + 1 < size && at + 9 + i < b.size(); i += 2)
                w.samples.push_back(int16_t(le(b, at + 8 + i, 2)));
        }
        // RIFF pads odd chunks to an even length: a size of 5 advances 14 bytes.
        at += 8 + size + (size & 1);
    }
    return w;
}

// The game's own reading: the index and one shelf of packs for the folder, kept between calls.
Wav read_packed(const std::filesystem::path& wav_path) {
    std::filesystem::path root = wav_path;
    while (!root.empty() && root.filename() != "sounds") root = root.parent_path();
    // Index paths start at the sounds folder, so a/sounds/dig/x.wav is looked up as sounds/dig/x.
    root = root.parent_path();
    static std::map<std::filesystem::path, std::pair<qs::SoundIndex, qs::PackShelf>> folders;
    Wav w;
    try {
        auto [folder, fresh] = folders.try_emplace(root);
        auto& [index, shelf] = folder->second;
        if (fresh) {
            std::vector<unsigned char> text = qs::read_file_bytes((root / "sounds/packs/index.txt").string());
            index = qs::SoundIndex::read(std::string(text.begin(), text.end()));
        }
        std::string path = std::filesystem::relative(wav_path, root).replace_extension().generic_string();
        const qs::SoundIndex::Clip* clip = index.find(path);
        if (!clip) return w;
        const qs::SoundIndex::Pack& pack = index.packs.at(clip->pack);
        std::string stream = "sounds/packs/" + pack.name + ".ogg";
        qs::WavSamples decoded = shelf.read({(root / stream).string(), stream, pack.rate, clip->first, clip->count});
        w.format = 1, w.channels = 1, w.sample_rate = decoded.sample_rate, w.bits = 16;
        w.samples.assign(decoded.samples.begin(), decoded.samples.end());
    } catch (const std::exception&) {
        return {};
    }
    return w;
}

PictureSize read_picture_size(const std::filesystem::path& path) {
    PictureSize s;
    if (!stbi_info(path.c_str(), &s.width, &s.height, &s.channels)) return {};
    return s;
}

// Asking for 4 channels puts alpha at every fourth byte whatever the file holds; a picture without
// alpha counts as fully opaque.
int count_opaque_pixels(const std::filesystem::path& path) {
    int w, h, n;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!px) return 0;
    int count = 0;
    for (int i = 0; i < w * h; ++i)
        count += px[i * 4 + 3] > 127;
    stbi_image_free(px);
    return count;
}

PictureAlpha read_alpha(const std::filesystem::path& path) {
    PictureAlpha picture;
    int n = 0;
    unsigned char* px = stbi_load(path.c_str(), &picture.width, &picture.height, &n, 4);
    if (!px) return {};
    picture.alpha.resize(size_t(picture.width) * size_t(picture.height));
    for (size_t i = 0; i < picture.alpha.size(); ++i)
        picture.alpha[i] = px[i * 4 + 3];
    stbi_image_free(px);
    return picture;
}

std::vector<float> Wav::floats() const {
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = float(samples[i]) / 32768.0f;
    return out;
}

double spectral_centroid(const Wav& wav) {
    return spectral_centroid(wav.floats());
}

// Expects well-formed UTF-8. The lead byte gives the length and top bits: D0 94 has one extra
// byte, 0x10 shifted by 6 plus 0x14, giving U+0414.
std::vector<char32_t> utf8_codepoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        uint8_t c = uint8_t(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (uint8_t(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

std::vector<std::string> files_under(const std::filesystem::path& root) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), root).string());
    // Directory iteration has no fixed order; sorting lets the lists of two folders be compared
    // directly.
    std::sort(out.begin(), out.end());
    return out;
}

// A file that cannot be opened gives an empty string, which read_wav turns into an empty Wav by
// its size check.
std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
