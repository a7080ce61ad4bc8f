/*
 * Reads the list of pictures that come after the first download, and later cuts the pack into
 * their files. Parsing fills two records: the entries in list order, which fix where each
 * picture's bytes lie in the pack, and the set of files still awaited. Arrival empties the set
 * file by file but leaves the entries, so whether a picture is here is told by the set alone.
 */
#include "platform/resources/later_pictures.h"

#include <filesystem>
#include <numeric>
#include <stdexcept>

#include "platform/system/file_bytes.h"
#include "platform/text/words.h"

namespace qs {
namespace {

// A path that stays inside the folder it is joined to: relative, and never a step up.
bool inside(const std::filesystem::path& path) {
    if (path.empty() || path.has_root_path()) return false;
    // Compares whole path parts: a/../b.png is refused, a..b.png is not.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

LaterPictures LaterPictures::read(const std::string& root) {
    std::vector<unsigned char> text;
    try {
        text = read_file_bytes((std::filesystem::path(root) / list_path).string());
    } catch (const std::runtime_error&) {
        // Parsing stays out of this try, so a malformed list is reported and not taken for an
        // absent one.
        return LaterPictures::parse(root, "");
    }
    try {
        return LaterPictures::parse(root, std::string(text.begin(), text.end()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(list_path) + ", " + error.what());
    }
}

LaterPictures LaterPictures::parse(const std::string& root, const std::string& text) {
    LaterPictures later;
    later.root_ = root;
    const std::vector<std::string_view> lines = lines_of(text);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::vector<std::string_view> words = words_of(lines[number - 1]);
        // A # counts only at the start of a line's first word; after an entry it adds a sixth word
        // and the line is refused.
        if (words.empty() || words[0][0] == '#') continue;
        auto bad = [&](const std::string& why) { return std::runtime_error("line " + std::to_string(number) + ": " + why); };
        if (words[0] != "picture") throw bad("not a picture");
        Picture picture;
        if (words.size() != 5 || !number_of(words[2], picture.width) || !number_of(words[3], picture.height) ||
            !number_of(words[4], picture.bytes))
            throw bad("not `picture PATH WIDTH HEIGHT BYTES`");
        picture.path = words[1];
        if (!inside(picture.path)) throw bad(picture.path + " is not a path inside the asset folder");
        if (picture.width <= 0 || picture.height <= 0 || picture.bytes == 0) throw bad("an empty picture");
        // The set holds joined file names, the same form coming() is asked with; a failed insert
        // means a repeated entry.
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
    // Checked before the first write, since the offsets below rest on the listed sizes adding up
    // to the pack.
    if (pack.size() != listed)
        throw std::runtime_error("the pictures' pack has " + std::to_string(pack.size()) + " bytes where its list says " +
                                 std::to_string(listed));
    std::size_t at = 0;
    for (const Picture& picture : pictures_) {
        const std::filesystem::path file = file_of(picture);
        std::filesystem::create_directories(file.parent_path());
        if (!write_file_bytes(file.string(), pack.data() + at, picture.bytes))
            throw std::runtime_error("cannot write " + file.string());
        // With sizes 300 and 200, the first picture is read from 0 and the second from 300.
        at += picture.bytes;
        // Erased only after its write succeeded, so a throw midway leaves that picture and those
        // after it still coming.
        coming_.erase(file.string());
    }
}

}  // namespace qs
