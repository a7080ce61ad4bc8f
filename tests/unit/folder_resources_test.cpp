// Sprites from an asset folder: every PNG under the path with its name and size, in a fixed order,
// read once; what is not a picture is skipped with a warning.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/resources/folder_resources.h"
#include "support/log_capture.h"
#include "support/png_fixtures.h"
#include "support/temp_dir.h"

namespace {

// Each test fills a temporary folder with files, points a loader at its root and compares what one
// subfolder yields. The loader hands out pointers to sprites, which the tests read while it is
// still alive. This helper turns such a list into names and keeps its order, so one comparison
// covers both the content and the order.
std::vector<std::string> names_of(const std::vector<const qs::Sprite*>& sprites) {
    std::vector<std::string> names;
    for (const qs::Sprite* sprite : sprites) names.push_back(sprite->name);
    return names;
}

TEST(FolderResources, ListsEveryPictureUnderThePathWithItsNameAndSize) {
    TempDir assets;
    write_png(assets.path / "blocks" / "stone_coal.png", 16, 8);
    write_png(assets.path / "blocks" / "more" / "grass_dirt.png");
    write_png(assets.path / "blocks" / "hoe_grass.png");
    write_png(assets.path / "heads" / "zombie.png");
    std::ofstream(assets.path / "blocks" / "notes.txt") << "not a picture";
    qs::FolderResources resources(assets.path.string());

    auto sprites = resources.load_all_sprites("blocks/");
    // The order follows the path and not the bare name: "more/grass_dirt.png" falls between
    // "hoe_grass.png" and "stone_coal.png", though grass_dirt alone would come first. The zombie
    // of the other folder and the text file are left out.
    EXPECT_EQ(names_of(sprites), (std::vector<std::string>{"hoe_grass", "grass_dirt", "stone_coal"}));
    EXPECT_EQ(sprites[2]->width, 16);
    EXPECT_EQ(sprites[2]->height, 8);
    EXPECT_EQ(sprites[2]->path, (assets.path / "blocks" / "stone_coal.png").string());
    // This compares pointers, so a second reading into new sprites would fail even with equal
    // contents.
    EXPECT_EQ(resources.load_all_sprites("blocks/"), sprites) << "read once, the same sprites again";
}

TEST(FolderResources, AMissingFolderGivesNothingAndABrokenPictureIsSkipped) {
    TempDir assets;
    std::filesystem::create_directories(assets.path / "heads");
    std::ofstream(assets.path / "heads" / "pig.png") << "truncated";
    write_png(assets.path / "heads" / "cow.png");
    qs::FolderResources resources(assets.path.string());
    LogCapture log;
    EXPECT_TRUE(resources.load_all_sprites("Tarn/Tools/").empty());
    EXPECT_EQ(names_of(resources.load_all_sprites("heads/")), std::vector<std::string>{"cow"});
    // One line in all means that the missing folder gave no warning and that pig.png was reported
    // once. The assertion also stops the test before an empty list is indexed.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("warning: not a readable picture, skipped: "), std::string::npos);
    EXPECT_NE(log.lines[0].find("pig.png"), std::string::npos);
}

}  // namespace
