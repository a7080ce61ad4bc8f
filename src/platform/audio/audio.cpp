/*
 * Decides where a sound's samples come from and describes that place to `make_clip`. The
 * constructor reads the pack index and the headers of the WAV files that stand beside packed
 * clips; `load_clip` then prefers a WAV file to the pack. Folder listings are cached as they are
 * first asked for.
 */
#include "platform/audio/audio.h"

#include <exception>
#include <filesystem>
#include <set>

#include "platform/audio/pack_shelf.h"
#include "platform/system/file_bytes.h"
#include "platform/audio/wav_file.h"
#include "platform/system/log.h"

namespace qs {
namespace {
constexpr const char* pack_folder = "sounds/packs";

// The files in a folder (none where it cannot be listed).
void list_folder(const std::filesystem::path& folder, std::set<std::string>& found) {
    std::error_code failed;
    for (std::filesystem::directory_iterator entry(folder, failed), end; !failed && entry != end; entry.increment(failed))
        found.insert(entry->path().string());
}

}  // namespace

Audio::Audio(std::string asset_dir, WavLookup lookup) : asset_dir_(std::move(asset_dir)), lookup_(lookup) {
    const std::filesystem::path index = std::filesystem::path(asset_dir_) / pack_folder / "index.txt";
    std::error_code missing;
    // Without an index no header is read ahead, and `load_clip` reads each WAV header when asked.
    if (asset_dir_.empty() || !std::filesystem::is_regular_file(index, missing)) return;
    try {
        const std::vector<unsigned char> bytes = read_file_bytes(index.string());
        packs_ = SoundIndex::read(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& error) {
        log_error("sound packs' index " + index.string() + " not read: " + error.what() + "; the packed sounds stay silent");
    }
    // Each folder listed once: a look-up of each file is slow on the page's file system, and the
    // web bundle has packs in place of WAV files.
    for (const auto& [path, clip] : packs_.clips) {
        std::string file = wav_path(path);
        if (!is_listed(file)) continue;
        try {
            wav_headers_.emplace(path, read_wav_header(file));
        } catch (const std::exception&) {
            // Left to load_clip, which says why.
        }
    }
    if (lookup_ == WavLookup::AtEachLoad) listed_folders_.clear();  // looked at each load from here on
}

// The desktop's folder has WAV files, the web bundle's packs.
std::string Audio::wav_path(std::string_view path) const {
    // The ending is added as text, so a dot in the name survives: `hit.2` becomes `hit.2.wav`.
    return (std::filesystem::path(asset_dir_) / std::string(path)).string() + ".wav";
}

bool Audio::has_wav_file(const std::string& file) const {
    // With `ListedOnce`, a file added after its folder was listed goes unnoticed; otherwise the
    // disk is asked each time.
    if (lookup_ == WavLookup::ListedOnce) return is_listed(file);
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

bool Audio::is_listed(const std::string& file) const {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    auto listed = listed_folders_.find(folder);
    // A folder that cannot be listed is kept as an empty set, so it is not tried again.
    if (listed == listed_folders_.end()) {
        listed = listed_folders_.emplace(folder, std::set<std::string>{}).first;
        list_folder(folder, listed->second);
    }
    return listed->second.contains(file);
}

bool Audio::has_clip_file(std::string_view path) const {
    return wav_headers_.find(path) != wav_headers_.end() || packs_.find(path) || has_wav_file(wav_path(path));
}

std::unique_ptr<AudioClip> Audio::load_clip(std::string_view path) {
    std::string file = wav_path(path);
    auto read = wav_headers_.find(path);
    const SoundIndex::Clip* packed = packs_.find(path);
    // The pack serves only when no WAV header was read ahead and no WAV file is found now. A path
    // in neither place falls through to the header read, whose failure is logged and gives null.
    if (read == wav_headers_.end() && packed && !has_wav_file(file)) {
        const SoundIndex::Pack& pack = packs_.packs[packed->pack];
        std::string stream = std::string(pack_folder) + "/" + pack.name + ".ogg";
        std::string full = (std::filesystem::path(asset_dir_) / stream).string();
        // A packed clip is a run of samples inside a shared stream, given by its first sample and
        // count; a WAV clip starts at 0 and names no stream.
        return make_clip(std::string(path), ClipOrigin{full, stream, pack.rate, packed->first, packed->count});
    }
    try {
        const ClipHeader header = read != wav_headers_.end() ? read->second : read_wav_header(file);
        return make_clip(std::string(path), ClipOrigin{file, "", header.sample_rate, 0, header.sample_count});
    } catch (const std::exception& error) {
        log_error("sound " + file + " skipped: " + error.what());
        return nullptr;
    }
}

}  // namespace qs
