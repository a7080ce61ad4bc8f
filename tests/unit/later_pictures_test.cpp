// The pictures the page fetches after its first frame: their list read (and refused, naming the
// line, when it is wrong), known as sprites before they are here, undrawn while coming, and written
// into the asset folder and drawn once their pack arrives, the frames then showing the change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/render/damage.h"
#include "platform/render/draw_list.h"
#include "platform/render/redraw_gate.h"
#include "platform/render/screen_rect.h"
#include "platform/render/ui.h"
#include "platform/resources/folder_resources.h"
#include "platform/resources/later_pictures.h"
#include "platform/scene/scene.h"
#include "support/png_fixtures.h"
#include "support/temp_dir.h"

namespace {

// The stream iterators take every byte as it stands, spaces and line ends included, and binary
// mode keeps the platform from translating any. A file that cannot be opened gives an empty
// vector, so a picture never written fails the comparison with its bytes instead of throwing.
std::vector<unsigned char> bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LaterPictures, AWrongListIsRefusedNamingItsLine) {
    struct Case {
        const char* list;
        const char* error;
    };
    // The comment line must be skipped yet counted as a line. The picture below it is the one
    // entry this list yields.
    const char* good = "# comment\npicture blocks/a.png 16 16 10\n";
    for (Case c : {Case{"sound a.ogg 1 1 1", "line 1: not a picture"},
                   Case{"picture blocks/a.png 16 16", "line 1: not `picture PATH WIDTH HEIGHT BYTES`"},
                   Case{"picture blocks/a.png 16 16 10 more", "line 1: not `picture PATH WIDTH HEIGHT BYTES`"},
                   Case{"picture ../a.png 16 16 10", "line 1: ../a.png is not a path inside the asset folder"},
                   Case{"picture /etc/a.png 16 16 10", "line 1: /etc/a.png is not a path inside the asset folder"},
                   Case{"picture blocks/a.png 0 16 10", "line 1: an empty picture"},
                   Case{"picture blocks/a.png 16 16 0", "line 1: an empty picture"}}) {
        // The whole message is compared, which EXPECT_THROW could not do. ADD_FAILURE records
        // without throwing, so a list wrongly taken does not stop the cases after it.
        try {
            qs::LaterPictures::parse("/assets", c.list);
            ADD_FAILURE() << c.list << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.error) << c.list;
        }
    }
    // A path listed twice is refused even when its sizes differ; here only the type of the error
    // is checked.
    EXPECT_THROW(qs::LaterPictures::parse("/assets", std::string(good) + "picture blocks/a.png 8 8 5\n"), std::runtime_error);
    qs::LaterPictures later = qs::LaterPictures::parse("/assets", good);
    ASSERT_EQ(later.pictures().size(), 1u);
    // The list holds paths relative to the asset folder, but the question is asked with the folder
    // in front.
    EXPECT_TRUE(later.coming("/assets/blocks/a.png"));
    EXPECT_FALSE(later.coming("/assets/blocks/b.png"));
}

TEST(LaterPictures, AFolderWithoutAListHasNothingComing) {
    TempDir assets;
    EXPECT_FALSE(qs::LaterPictures::read(assets.path.string()).any_coming());
}

// The sprites of a folder are its files and its pictures coming, in the order of their paths, each
// with its size; a folder's listing leaves out what lies beside it.
TEST(LaterPictures, ComingPicturesAreSpritesOfTheirFolderWithTheirListedSize) {
    TempDir assets;
    write_png(assets.path / "blocks" / "b.png", 16, 8);
    // Only b.png is on disk. The name blocks_more begins like blocks, so it would slip in if the
    // folder were matched without its closing slash.
    qs::LaterPictures later =
        qs::LaterPictures::parse(assets.path.string(), "picture blocks/a.png 32 16 10\npicture blocks/c/d.png 8 8 10\n"
                                                       "picture blocks_more/e.png 8 8 10\npicture heads/f.png 8 8 10\n");
    // The resources are given a pointer to the list, so the list is declared first and destroyed
    // last.
    qs::FolderResources resources(assets.path.string(), &later);
    std::vector<std::string> names;
    for (const qs::Sprite* sprite : resources.load_all_sprites("blocks/")) names.push_back(sprite->name);
    // By path the order is blocks/a.png, blocks/b.png, blocks/c/d.png: the file falls between two
    // coming pictures, and a subfolder's picture goes by its bare file name.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "d"}));
    const qs::Sprite& a = *resources.load_all_sprites("blocks/")[0];
    EXPECT_EQ(a.path, (assets.path / "blocks" / "a.png").string());
    // No a.png exists here, so 32 by 16 can only come from the list.
    EXPECT_EQ(a.width, 32);
    EXPECT_EQ(a.height, 16);
}

// Two real pictures joined end to end, with the list that describes them. With a of 80 bytes and c
// of 70, bytes would hold 150, c starting at 80. The list must name them in the same order with
// their exact lengths, since the pack itself carries no marks between them.
struct Pack {
    Pack() {
        write_png(made.path / "blocks" / "a.png", 16, 8);
        write_png(made.path / "heads" / "b" / "c.png", 8, 8);
        a = bytes_of(made.path / "blocks" / "a.png");
        c = bytes_of(made.path / "heads" / "b" / "c.png");
        bytes = a;
        bytes.insert(bytes.end(), c.begin(), c.end());
        list = "picture blocks/a.png 16 8 " + std::to_string(a.size()) + "\npicture heads/b/c.png 8 8 " +
               std::to_string(c.size()) + "\n";
    }
    TempDir made;
    std::vector<unsigned char> a, c, bytes;
    std::string list;
};

TEST(LaterPictures, TheArrivedPackIsWrittenIntoTheAssetFolderAndAShortOneNotAtAll) {
    Pack pack;
    TempDir assets;
    qs::LaterPictures later = qs::LaterPictures::parse(assets.path.string(), pack.list);
    // Only the last byte of the second picture is cut off. The first is complete in the pack and
    // still must not be written.
    std::vector<unsigned char> short_pack(pack.bytes.begin(), pack.bytes.end() - 1);
    EXPECT_THROW(later.arrived(short_pack), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(assets.path / "blocks" / "a.png"));
    // A refused pack leaves the pictures coming, so the same object can take the full one next.
    EXPECT_TRUE(later.any_coming());

    // Nothing in the test makes blocks or heads/b under the asset folder, so the arrival has to.
    later.arrived(pack.bytes);
    EXPECT_EQ(bytes_of(assets.path / "blocks" / "a.png"), pack.a);
    EXPECT_EQ(bytes_of(assets.path / "heads" / "b" / "c.png"), pack.c);
    EXPECT_FALSE(later.any_coming());
}

// A picture coming is not drawn, and no frame waits for it; the frame after it arrives draws it,
// the redraw gate and the damage seeing it as they see any change.
TEST(LaterPictures, APictureIsDrawnFromTheFrameAfterItArrives) {
    Pack pack;
    TempDir assets;
    qs::LaterPictures later = qs::LaterPictures::parse(assets.path.string(), pack.list);
    qs::FolderResources resources(assets.path.string(), &later);
    qs::Scene scene{qs::Services{}};
    qs::SceneObject& box = scene.create("box");
    box.transform().set_position(qs::Vec3(540, 960, 0));
    scene.add<qs::UiRect>(box);
    // The sprite is taken while its picture is coming and never set again, so the drawing after
    // the arrival must work through this same pointer.
    scene.add<qs::UiImage>(box).sprite = resources.load_all_sprites("blocks/")[0];
    scene.load();

    qs::DrawList list(nullptr, &later);
    qs::RedrawGate gate;
    const qs::Viewport screen = qs::Viewport::fit(540, 960);
    list.begin(screen);
    // Quads laid down before the scene are counted apart, so the checks below measure the scene
    // alone.
    const std::size_t backdrop = list.quads().size();
    list.add_scene(scene);
    EXPECT_EQ(list.quads().size(), backdrop) << "nothing drawn for a picture coming";
    EXPECT_TRUE(gate.wants(list, 0));
    // A copy, because the list is begun again before the two frames are compared.
    const std::vector<qs::DrawQuad> before = list.quads();
    list.begin(screen);
    list.add_scene(scene);
    // An unchanged frame asks for no redraw, which shows that the later one is due to the arrival
    // and not to the time having moved on.
    EXPECT_FALSE(gate.wants(list, 0.01));

    later.arrived(pack.bytes);
    list.begin(screen);
    list.add_scene(scene);
    // Asserted, since the lines below read the last quad as the picture's.
    ASSERT_EQ(list.quads().size(), backdrop + 1);
    EXPECT_EQ(*qs::picture_file(list.quads().back().texture), (assets.path / "blocks" / "a.png").string());
    EXPECT_TRUE(gate.wants(list, 0.02));
    std::vector<qs::DrawQuad> now = list.quads();
    qs::Damage damage = qs::Damage::between(before, now, 540, 960);
    ASSERT_FALSE(damage.none());
    const qs::ScreenRect arrived = qs::touched_by(now.back());
    bool covered = false;
    for (const qs::ScreenRect& part : damage)
        covered = covered || part.within(arrived) == arrived;
    EXPECT_TRUE(covered) << "the arrived picture's place is drawn again";
}

}  // namespace
