#include "platform/audio/audio.h"

#include <exception>
#include <filesystem>

#include "platform/system/log.h"

namespace qs {

std::string Audio::file_path(std::string_view path) const {
    return (std::filesystem::path(asset_dir_) / (std::string(path) + ".wav")).string();
}

bool Audio::has_clip_file(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file_path(path), ignored);
}

std::unique_ptr<AudioClip> Audio::load_clip(std::string_view path) {
    std::string file = file_path(path);
    try {
        return make_clip(std::string(path), read_wav_file(file));
    } catch (const std::exception& error) {
        log_error("sound " + file + " skipped: " + error.what());
        return nullptr;
    }
}

}  // namespace qs
