#include "platform/resources/later_pictures.h"

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace qs {
namespace {

// A path that stays inside the folder it is joined to: relative, and never a step up.
bool inside(const std::filesystem::path& path) {
    if (path.empty() || path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

LaterPictures LaterPictures::read(const std::string& root) {
    std::ifstream file(std::filesystem::path(root) / list_path);
    if (!file) return LaterPictures::parse(root, "");
    std::stringstream text;
    text << file.rdbuf();
    try {
        return LaterPictures::parse(root, text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(list_path) + ", " + error.what());
    }
}

LaterPictures LaterPictures::parse(const std::string& root, const std::string& text) {
    LaterPictures later;
    later.root_ = root;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string kind, extra;
        if (!(words >> kind) || kind[0] == '#') continue;
        auto bad = [&](const std::string& why) { return std::runtime_error("line " + std::to_string(number) + ": " + why); };
        if (kind != "picture") throw bad("not a picture");
        Picture picture;
        if (!(words >> picture.path >> picture.width >> picture.height >> picture.bytes) || (words >> extra))
            throw bad("not `picture PATH WIDTH HEIGHT BYTES`");
        if (!inside(picture.path)) throw bad(picture.path + " is not a path inside the asset folder");
        if (picture.width <= 0 || picture.height <= 0 || picture.bytes == 0) throw bad("an empty picture");
        if (!later.coming_.insert(later.file_of(picture)).second) throw bad(picture.path + " a second time");
        later.pictures_.push_back(std::move(picture));
    }
    return later;
}

std::string LaterPictures::file_of(const Picture& picture) const {
    return (std::filesystem::path(root_) / picture.path).string();
}

void LaterPictures::arrived(const std::vector<unsigned char>& pack) {
    const std::size_t listed = std::accumulate(pictures_.begin(), pictures_.end(), std::size_t(0),
                                               [](std::size_t sum, const Picture& p) { return sum + p.bytes; });
    if (pack.size() != listed)
        throw std::runtime_error("the pictures' pack has " + std::to_string(pack.size()) + " bytes where its list says " +
                                 std::to_string(listed));
    std::size_t at = 0;
    for (const Picture& picture : pictures_) {
        const std::filesystem::path file = file_of(picture);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        if (!out.write(reinterpret_cast<const char*>(pack.data() + at), std::streamsize(picture.bytes)))
            throw std::runtime_error("cannot write " + file.string());
        at += picture.bytes;
        coming_.erase(file.string());
    }
}

}  // namespace qs
