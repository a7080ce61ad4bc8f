// Implements: the player's progress file at a fixed path beside the store, for the desktop and the
// runner. Does not: ask the player where (there is no file dialog); the path is said on screen.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/prefs/progress_file.h"

namespace qs {

ProgressFile::Outcome FixedProgressFile::save(std::string_view text) {
    if (path_.empty()) return {false, "there is no folder to save progress in"};
    const std::string part = path_ + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        out.flush();
        if (!out) return {false, "cannot write " + part + ": " + std::strerror(errno)};
    }
    std::error_code failure;
    std::filesystem::rename(part, path_, failure);
    if (failure) return {false, "cannot write " + path_ + ": " + failure.message()};
    return {true, "Progress saved beside the save file, as " + std::filesystem::path(path_).filename().string()};
}

ProgressFile::Outcome FixedProgressFile::open(std::function<void(const std::string& text)> on_text) {
    std::ifstream in(path_, std::ios::binary);
    if (path_.empty() || !in)
        return {false, "No progress file to import: put one beside the save file, as " +
                           std::filesystem::path(path_).filename().string()};
    // Read up to a little past what any progress text may be, so a huge file is refused unread.
    std::string text(2 << 20, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    on_text(text);
    return {true, ""};
}

}  // namespace qs
