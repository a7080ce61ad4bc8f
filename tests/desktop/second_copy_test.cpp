// The desktop game started a second time on the same store, as a player might by launching it twice:
// the second copy says the game is already running and exits; the first plays on and keeps its store.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/prefs/sqlite_prefs.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopCopies, ASecondCopyOnTheSameStoreSaysSoAndTheFirstPlaysOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server: the test command runs these under Xvfb";
    TempDir dir;
    const std::string store = dir.file("progress.db");
    qs::SqlitePrefs(store).set_int("stone_cobblestone", 6);

    ChildProcess first({QS_DESKTOP_GAME, "--store", store}, dir.file("first.out"), dir.file("first.err"));
    // The first copy plays once it says where shakes come from, its store open; a bound, not a measure.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (read_file(dir.file("first.err")).find("shakes come from") == std::string::npos && first.running() &&
           std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(first.running()) << read_file(dir.file("first.err"));

    ChildProcess second({QS_DESKTOP_GAME, "--store", store}, dir.file("second.out"), dir.file("second.err"));
    EXPECT_EQ(second.finish(), 1);
    const std::string said = read_file(dir.file("second.err"));
    EXPECT_NE(said.find("already running (process " + std::to_string(first.pid()) + ") on the store " + store),
              std::string::npos)
        << said;

    EXPECT_TRUE(first.running()) << read_file(dir.file("first.err"));
    first.stop(SIGTERM);  // as closing its window does
    EXPECT_EQ(first.finish(), 0) << read_file(dir.file("first.err"));
    EXPECT_EQ(qs::SqlitePrefs(store).get_int("stone_cobblestone"), 6);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
