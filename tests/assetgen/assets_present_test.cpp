// Every file the game loads by name exists, and every picture has the size the layout expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_reading.h"
#include "game_names.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QS_ASSET_DIR;

// One picture the game needs, with its path relative to kAssets.
struct PictureCase {
    std::string path;
    int width, height;
};

std::vector<PictureCase> expected_pictures() {
    std::vector<PictureCase> out;
    for (auto b : kGameBlocks)
        out.push_back({"blocks/" + std::string(b) + ".png", 128, 128});
    for (auto h : kGameHeads)
        out.push_back({"heads/" + std::string(h) + ".png", 128, 128});
    // The pack names already end in a slash, so the parts join directly: Initial/Tools/ and hoe
    // give Initial/Tools/hoe.png. Every pack must hold every sprite.
    for (auto pack : kGamePackFolders)
        for (auto t : kGameToolSprites)
            out.push_back({std::string(pack) + std::string(t) + ".png", 128, 128});
    for (const char* ui : {"gear", "panel_arrow", "lock", "slot_frame", "close"})
        out.push_back({"ui/" + std::string(ui) + ".png", 128, 128});
    for (const char* ui : {"hint_swipe", "hint_shake", "hint_pick"})
        out.push_back({"ui/" + std::string(ui) + ".png", 256, 256});
    out.push_back({"ui/cover.png", 90, 160});
    out.push_back({"ui/promo.png", 512, 256});
    out.push_back({"ui/icon.png", 512, 512});
    out.push_back({"ui/cloud.png", 256, 128});
    for (int stage = 1; stage <= 5; ++stage)
        out.push_back({"fx/crack_" + std::to_string(stage) + ".png", 128, 128});
    return out;
}

// Counts clips numbered from 1 without a gap and stops at the first missing number: with _1, _2
// and _4 present the result is 2.
int count_numbered(const std::string& prefix) {
    int n = 0;
    while (fs::exists(kAssets / (prefix + "_" + std::to_string(n + 1) + ".wav")))
        ++n;
    return n;
}

} // namespace

// A missing or unreadable picture reads as zeros and so fails all three checks, with its path in
// the message. The channel count is the one stored in the file, so an opaque RGB picture of the
// right size fails too.
TEST(AssetsPresent, EveryPictureExistsAsRgbaOfItsSize) {
    for (const PictureCase& c : expected_pictures()) {
        PictureSize s = read_picture_size(kAssets / c.path);
        EXPECT_EQ(s.width, c.width) << c.path;
        EXPECT_EQ(s.height, c.height) << c.path;
        EXPECT_EQ(s.channels, 4) << c.path;
    }
}

// Each entry of the folder counts as a frame, so anything there that is not a 128 by 128 picture
// fails the test.
TEST(AssetsPresent, FlameFramesAreSpriteSized) {
    int frames = 0;
    for (auto& e : fs::directory_iterator(kAssets / "fire")) {
        ++frames;
        PictureSize s = read_picture_size(e.path());
        EXPECT_EQ(s.width, 128) << e.path();
        EXPECT_EQ(s.height, 128) << e.path();
    }
    EXPECT_GE(frames, 3);
}

// Since counting stops at a gap, a missing _2 leaves a count of 1 and fails even if later clips
// exist.
TEST(AssetsPresent, EveryBlockHasTwoToFourDigAndPopClips) {
    for (auto b : kGameBlocks) {
        for (const char* kind : {"dig", "pop"}) {
            int n = count_numbered("sounds/" + std::string(kind) + "/" + std::string(b));
            EXPECT_GE(n, 2) << kind << " " << b;
            EXPECT_LE(n, 4) << kind << " " << b;
        }
    }
}

TEST(AssetsPresent, EveryMobHasHitsAndAllButSteveHaveDeathsAndAmbience) {
    for (auto h : kGameHeads) {
        std::string name(h);
        EXPECT_GE(count_numbered("sounds/hit/" + name), 1) << name;
        // Comparing the two truths checks both ways: a mob other than steve without a clip fails,
        // and so does steve with one.
        bool is_steve = name == "steve";
        EXPECT_EQ(count_numbered("sounds/death/" + name) > 0, !is_steve) << name;
        EXPECT_EQ(count_numbered("sounds/ambient/" + name) > 0, !is_steve) << name;
    }
}

// The count has to agree with the kind of entry: a second clip for a single entry fails, just as a
// lone clip for an array does.
TEST(AssetsPresent, PlaceTableHasSingleClipsAndArrays) {
    for (const GamePlaceEntry& p : kGamePlaceTable) {
        int n = count_numbered("sounds/place/" + std::string(p.name));
        if (p.single) {
            EXPECT_EQ(n, 1) << p.name;
        } else {
            EXPECT_GE(n, 2) << p.name;
            EXPECT_LE(n, 3) << p.name;
        }
    }
}

// The test for a regular file is false for a missing path and for a folder of that name.
TEST(AssetsPresent, SingleFilesExist) {
    for (const char* f : {"sounds/bow_shot.wav", "sounds/fire_crackle.wav", "font/atlas.png",
                          "font/atlas.json", "contact_sheet.png"})
        EXPECT_TRUE(fs::is_regular_file(kAssets / f)) << f;
}

// The game sorts the frame names ordinally and plays them reversed; what it plays first must be the
// ignition, a smaller flame than every frame of the cycle after it.
TEST(AssetsPresent, FlameFramesSortedAndReversedStartWithTheIgnition) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(kAssets / "fire"))
        names.push_back(e.path().filename().string());
    // String comparison goes character by character, so the name that sorts last, not the one with
    // the highest number, comes first after the reversal: 9.png sorts after 10.png.
    std::sort(names.begin(), names.end());
    std::reverse(names.begin(), names.end());
    // Asserted because names[0] is read next, and so that there are at least two cycle frames to
    // compare with.
    ASSERT_GE(names.size(), 3u);
    int ignition = count_opaque_pixels(kAssets / "fire" / names[0]);
    // The size of a flame is its number of pixels with alpha above 127. The comparison is strict,
    // so a cycle frame equal to the ignition fails.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(ignition, count_opaque_pixels(kAssets / "fire" / names[i])) << names[i];
}
