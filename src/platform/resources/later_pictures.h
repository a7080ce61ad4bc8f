// The web bundle's pictures that its first frame does not draw: left out of the first download and
// fetched after the first frame as one pack, `pictures/later.pack` beside the page (the listed files
// one after another, in the list's order). The list, `pictures/later.txt` in the asset folder,
// gives each one's size, so the game knows them as sprites before they are here (FolderResources
// lists them with the files on disk). Until the pack arrives they are "coming": the draw list leaves
// them out, so nothing is drawn for them and nothing is logged; once it arrives each is written to
// its place in the asset folder and drawn as any other, the frames after showing the change.
//
// pictures/later.txt, one entry a line (`#` starts a comment):
//   picture PATH WIDTH HEIGHT BYTES    a file's path under the asset folder, its size in pixels and in bytes
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

class LaterPictures {
public:
    struct Picture {
        std::string path;  // under the asset folder
        int width = 0, height = 0;
        std::size_t bytes = 0;  // its share of the pack
    };

    static constexpr const char* list_path = "pictures/later.txt";  // in the asset folder
    static constexpr const char* pack_path = "pictures/later.pack";  // beside the page

    // The list of the asset folder at `root`, every picture coming; none when it has no list (the
    // desktop's assets carry every picture). Throws std::runtime_error naming the line and what is
    // wrong with it.
    static LaterPictures read(const std::string& root);
    static LaterPictures parse(const std::string& root, const std::string& text);

    const std::vector<Picture>& pictures() const { return pictures_; }
    // The file a listed picture will have: the asset folder's path joined with its own, as
    // FolderResources names the files it finds.
    std::string file_of(const Picture& picture) const;
    // Whether the picture file `file` (named as file_of names it) is listed and not here yet.
    bool coming(std::string_view file) const { return !coming_.empty() && coming_.contains(file); }
    bool any_coming() const { return !coming_.empty(); }

    // The pack's bytes: each picture written to its file, and no longer coming. Throws
    // std::runtime_error when the pack is not as long as the list says (then writing nothing) or
    // a file cannot be written.
    void arrived(const std::vector<unsigned char>& pack);

private:
    std::string root_;
    std::vector<Picture> pictures_;
    std::set<std::string, std::less<>> coming_;  // files
};

}  // namespace qs
