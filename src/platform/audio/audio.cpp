#include "platform/audio/audio.h"

#include <exception>
#include <filesystem>

#include "platform/audio/clip_file.h"
#include "platform/system/log.h"

namespace qs {

// The desktop's folder has WAV files, the web bundle's Ogg Vorbis ones; WAV when both are there.
// Missing: none, and `missing` says how the desktop would name it.
std::string Audio::file_path(std::string_view path, std::string* missing) const {
    std::filesystem::path stem = std::filesystem::path(asset_dir_) / std::string(path);
    std::error_code ignored;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = stem;
        file += extension;
        if (std::filesystem::is_regular_file(file, ignored)) return file.string();
    }
    if (missing) *missing = stem.string() + ".wav";
    return {};
}

bool Audio::has_clip_file(std::string_view path) const { return !file_path(path).empty(); }

std::unique_ptr<AudioClip> Audio::load_clip(std::string_view path) {
    std::string missing;
    std::string file = file_path(path, &missing);
    if (file.empty()) file = missing;  // fails to open below, and is logged by that name
    try {
        float length = read_clip_header(file).length();
        return make_clip(std::string(path), std::move(file), length);
    } catch (const std::exception& error) {
        log_error("sound " + file + " skipped: " + error.what());
        return nullptr;
    }
}

}  // namespace qs
