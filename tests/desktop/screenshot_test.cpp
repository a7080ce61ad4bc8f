// The desktop game as a player sees it: real windows under the test command's X server, each
// playing a script and writing its last frame, checked for what must be on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <stb_image.h>

#include "platform/prefs/sqlite_prefs.h"
#include "support/temp_dir.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // RGBA packed
    uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Picture read_png(const std::string& path) {
    Picture picture;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) return picture;
    picture.pixels.assign(reinterpret_cast<uint32_t*>(data),
                          reinterpret_cast<uint32_t*>(data) + std::size_t(picture.width) * std::size_t(picture.height));
    stbi_image_free(data);
    return picture;
}

// The opaque colours of a sprite of the assets.
std::set<uint32_t> sprite_colors(const std::string& name) {
    Picture sprite = read_png(std::string(QS_ASSET_DIR) + "/" + name + ".png");
    std::set<uint32_t> colors;
    for (uint32_t pixel : sprite.pixels)
        if ((pixel >> 24) == 0xFF) colors.insert(pixel);
    return colors;
}

// Share of `colors` found in a box of the picture, the box in fractions of its size.
double share_present(const Picture& picture, const std::set<uint32_t>& colors, double x0, double y0, double x1, double y1) {
    std::set<uint32_t> seen;
    for (int y = int(y0 * picture.height); y < int(y1 * picture.height); ++y)
        for (int x = int(x0 * picture.width); x < int(x1 * picture.width); ++x)
            if (colors.count(picture.at(x, y))) seen.insert(picture.at(x, y));
    return colors.empty() ? 0 : double(seen.size()) / double(colors.size());
}

// Share of pixels of a box that differ between two pictures of the same size.
double share_changed(const Picture& a, const Picture& b, double x0, double y0, double x1, double y1) {
    long changed = 0, total = 0;
    for (int y = int(y0 * a.height); y < int(y1 * a.height); ++y)
        for (int x = int(x0 * a.width); x < int(x1 * a.width); ++x, ++total)
            if (a.at(x, y) != b.at(x, y)) ++changed;
    return total ? double(changed) / double(total) : 0;
}

// The brightest pixel (mean of red, green and blue) of the rows [y0, y1), in fractions of the height.
double brightest(const Picture& picture, double y0, double y1) {
    double most = 0;
    for (int y = int(y0 * picture.height); y < int(y1 * picture.height); ++y)
        for (int x = 0; x < picture.width; ++x) {
            uint32_t pixel = picture.at(x, y);
            most = std::max(most, double((pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF)) / 3.0);
        }
    return most;
}

// Whether every pixel of a box of the picture, in pixels, has the colour of the picture's corner.
bool bare(const Picture& picture, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (picture.at(x, y) != picture.at(0, 0)) return false;
    return true;
}

// Whether two pictures of one size have the same pixels in a rectangle.
bool alike(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

class DesktopScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server: the test command runs these under Xvfb";
    }

    // Plays `script` in the desktop game on a fresh store and returns its last frame. The house ads
    // ask for consent 1.5 s after start unless the player has answered before.
    Picture play(const std::string& name, const std::string& script, int frames, bool consent_answered = false) {
        if (consent_answered) std::ofstream(dir.file(name + ".db.ads-consent")) << "personalised\n";
        std::string script_path = dir.file(name + ".qs"), shot = dir.file(name + ".png");
        std::ofstream(script_path) << script;
        std::string command = std::string(QS_DESKTOP_GAME) + " --store " + dir.file(name + ".db") +
                              " --screenshot " + shot + " --frames " + std::to_string(frames) + " --script " +
                              script_path + " > " + dir.file(name + ".log") + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return read_png(shot);
    }

    TempDir dir;
};

std::string shakes(int count) {
    std::string script = "accel 0 0 -1\nwait 1.5\n";
    for (int i = 0; i < count; ++i) script += "accel 0 -0.6 -1\nframes 1\naccel 0 0 -1\nframes 30\n";
    return script;
}

TEST_F(DesktopScreenshots, ThePickaxeStandsInFrontOfCobblestoneAtStart) {
    Picture start = play("start", "wait 1\n", 60);
    ASSERT_GT(start.width, 0);
    EXPECT_GT(share_present(start, sprite_colors("blocks/stone_cobblestone"), 0.2, 0.15, 0.8, 0.65), 0.8);
    EXPECT_GT(share_present(start, sprite_colors("Initial/Tools/pickaxe"), 0.25, 0.3, 0.75, 0.7), 0.8);
}

TEST_F(DesktopScreenshots, ASwipeBringsAnotherToolToTheFront) {
    Picture before = play("before", "wait 1\n", 90);
    Picture after = play("after", "wait 0.5\nswipe right\nwait 1\n", 90);
    ASSERT_EQ(before.width, after.width);
    EXPECT_GT(share_changed(before, after, 0.25, 0.35, 0.75, 0.7), 0.05);
}

// Counted frames run faster than the wall clock (or slower, on a loaded machine), yet what times the
// player's input is the game's own clock: a drag of 1.5 s of play is too slow to be a swipe however
// quickly the machine ran its frames, and one of 0.2 s turns the ring.
TEST_F(DesktopScreenshots, ADragIsASwipeByTheGamesClock) {
    const std::string before = "wait 1.2\n", after = "wait 1\n";  // past the start-up cover, which takes presses
    Picture still = play("still", before + "wait 1.5\n" + after, 230, true);
    Picture slow = play("slow-drag", before + "drag 800 1000 200 1000 1.5\n" + after, 230, true);
    Picture quick = play("quick-drag", before + "drag 800 1000 200 1000 0.2\nwait 1.3\n" + after, 230, true);
    ASSERT_EQ(still.width, slow.width);
    ASSERT_EQ(still.width, quick.width);
    EXPECT_LT(share_changed(still, slow, 0.25, 0.35, 0.75, 0.7), 0.01);
    EXPECT_GT(share_changed(still, quick, 0.25, 0.35, 0.75, 0.7), 0.05);
}

// The share notice shows for its three seconds of play, not of the wall clock.
TEST_F(DesktopScreenshots, TheShareNoticeGoesAfterItsSecondsOfPlay) {
    const double top = (1920 - 220) / 1920.0, bottom = (1920 - 100) / 1920.0;  // the notice's band
    Picture unshared = play("unshared", "wait 5\n", 300, true);
    Picture just_shared = play("just-shared", "wait 4\npress share\nwait 1\n", 300, true);
    Picture shared_long_ago = play("shared-long-ago", "wait 1\npress share\nwait 4\n", 300, true);
    ASSERT_EQ(unshared.width, shared_long_ago.width);
    ASSERT_EQ(unshared.width, just_shared.width);
    EXPECT_GT(share_changed(unshared, just_shared, 0.1, top, 0.9, bottom), 0.3);
    EXPECT_LT(share_changed(unshared, shared_long_ago, 0.1, top, 0.9, bottom), 0.01);
}

TEST_F(DesktopScreenshots, ShakesChangeTheCountUnderTheBlock) {
    Picture idle = play("idle", shakes(0), 400);
    Picture mined = play("mined", shakes(7), 400);
    ASSERT_EQ(idle.width, mined.width);
    EXPECT_GT(share_changed(idle, mined, 0.35, 0.76, 0.65, 0.82), 0.01);
}

TEST_F(DesktopScreenshots, TheHouseAdsAskForConsentOnceAndTheAnswerIsKept) {
    Picture asked = play("asked", "wait 2\n", 130);
    Picture answered = play("answered", "wait 2\n", 130, true);
    ASSERT_EQ(asked.width, answered.width);
    auto cobblestone = sprite_colors("blocks/stone_cobblestone");
    EXPECT_LT(share_present(asked, cobblestone, 0.2, 0.15, 0.8, 0.65), 0.2);  // dimmed under the dialog
    EXPECT_GT(share_present(answered, cobblestone, 0.2, 0.15, 0.8, 0.65), 0.8);
    EXPECT_GT(share_changed(asked, answered, 0.1, 0.35, 0.9, 0.65), 0.5);
}

// A store that keeps nothing this time (one that may not be written, a path that is a folder) or
// one set aside as damaged is played, and the player is told near the bottom of the window.
TEST_F(DesktopScreenshots, AStoreThatKeepsNothingOrWasSetAsideSaysSoOnScreen) {
    {
        qs::SqlitePrefs(dir.file("kept-nothing.db")).set_int("stone_cobblestone", 6);
        std::filesystem::permissions(dir.file("kept-nothing.db"), std::filesystem::perms::owner_read);
    }
    std::filesystem::create_directory(dir.file("a-folder.db"));
    std::ofstream(dir.file("damaged.db")) << std::string(600, 'd');
    Picture kept = play("kept", "wait 0.5\n", 60);
    for (const char* store : {"kept-nothing", "a-folder", "damaged"}) {
        Picture told = play(store, "wait 0.5\n", 60);
        ASSERT_EQ(told.width, kept.width) << store;
        const double top = (1920 - 220) / 1920.0, bottom = (1920 - 100) / 1920.0;  // the notice's band
        EXPECT_GT(share_changed(told, kept, 0.1, top, 0.9, bottom), 0.3) << store;
        EXPECT_LT(share_changed(told, kept, 0.1, 0.1, 0.9, 0.5), 0.05) << store;  // the game itself as usual
    }
}

TEST_F(DesktopScreenshots, ALockedToolShowsItsRequirementsUnderTheCount) {
    Picture locked = play("locked", "wait 0.5\nswipe right\nwait 1\n", 120, true);
    ASSERT_GT(locked.width, 0);
    EXPECT_GT(share_present(locked, sprite_colors("ui/lock"), 0.05, 0.85, 0.27, 0.95), 0.8);
    EXPECT_GT(share_present(locked, sprite_colors("blocks/stone_iron"), 0.45, 0.85, 0.75, 0.95), 0.8);
}

// Each pop-up of the settings, opened by a tap where its entry is drawn on a tall phone's window
// (540 x 1170: the 9:16 layout with bars of 105 pixels above and below): it is drawn over all the
// rest, which is dimmed under it (no white is left outside it), and the bars keep showing the
// backdrop going on past the layout (the sky above, the ground below), dimmed with the rest so no
// bright edge is left beside the pop-up.
TEST_F(DesktopScreenshots, APopUpIsDrawnOverTheDimmedRestAndTheBarsShowOnlyTheDimmedBackdrop) {
    struct PopUp {
        const char* name;
        const char* entry;   // the tap on its entry in the settings
        double top, bottom;  // the rows it covers, in fractions of the window's height
    };
    const std::vector<PopUp> pop_ups = {
        {"reset", "tap 315 1160\n", 0.37, 0.63},
        {"counts", "tap 765 1160\n", 0.37, 0.63},
        {"credits", "tap 765 680\n", 0.23, 0.77},
    };
    const std::string settings = "screen 540 1170\nwait 1.3\ntap 980 100\nwait 1\n";
    Picture open = play("settings", settings, 150, true);
    ASSERT_EQ(open.height, 1170);
    const double bar = 105.0 / 1170.0;
    EXPECT_GT(brightest(open, bar, 1 - bar), 200);  // the open settings have white in them
    EXPECT_FALSE(bare(open, 0, 0, open.width, 100)) << "the sky goes on above the layout";
    EXPECT_FALSE(bare(open, 0, open.height - 100, open.width, open.height)) << "the ground goes on below it";
    for (const PopUp& pop_up : pop_ups) {
        Picture shown = play(pop_up.name, settings + pop_up.entry + "wait 0.6\n", 190, true);
        ASSERT_EQ(shown.height, open.height) << pop_up.name;
        EXPECT_GT(brightest(shown, pop_up.top, pop_up.bottom), 200) << pop_up.name;
        EXPECT_LT(brightest(shown, bar, pop_up.top), 150) << pop_up.name;
        EXPECT_LT(brightest(shown, pop_up.bottom, 1 - bar), 150) << pop_up.name;
        EXPECT_FALSE(bare(shown, 0, 0, shown.width, 100)) << pop_up.name << ": the sky still shows, dimmed";
        EXPECT_FALSE(bare(shown, 0, shown.height - 100, shown.width, shown.height)) << pop_up.name;
        EXPECT_LT(brightest(shown, 0, bar), brightest(open, 0, bar)) << pop_up.name << ": the bar above is dimmed";
        EXPECT_LT(brightest(shown, 1 - bar, 1), brightest(open, 1 - bar, 1)) << pop_up.name << ": the bar below too";
    }
}

// On a landscape window (1000 x 540: the layout 304 pixels wide in the middle) the side bars show
// the backdrop going on, and only it: the ring's side tools and the open picker stay inside the
// layout, so the bars are the same with the picker shut and open.
TEST_F(DesktopScreenshots, OnALandscapeWindowTheSideBarsShowOnlyTheBackdrop) {
    Picture shut = play("landscape", "screen 1000 540\nwait 1.3\n", 150, true);
    Picture open = play("landscape-picker", "screen 1000 540\nwait 1.3\ntap 540 1865\nwait 1\n", 150, true);
    ASSERT_EQ(shut.width, 1000);
    ASSERT_EQ(open.width, 1000);
    EXPECT_FALSE(bare(shut, 0, 0, 345, shut.height)) << "the backdrop goes on at the left";
    EXPECT_TRUE(alike(shut, open, 0, 0, 345, shut.height) && alike(shut, open, 655, 0, shut.width, shut.height));
    EXPECT_FALSE(alike(shut, open, 350, 0, 650, shut.height)) << "the picker opened in the layout";
}

}  // namespace
