// The lock that keeps a second running copy of the desktop game off a store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/prefs/store_lock.h"
#include "support/temp_dir.h"

namespace {

TEST(StoreLock, OneHolderAtATimeAndTheOthersAreToldWhichOne) {
    TempDir dir;
    const std::string store = dir.file("progress.db");
    std::optional<qs::StoreLock> first(std::in_place, store);
    EXPECT_TRUE(first->held());
    EXPECT_EQ(first->trouble(), "");

    qs::StoreLock second(store);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.holder(), long(getpid()));

    first.reset();  // the first copy ends
    EXPECT_TRUE(qs::StoreLock(store).held());
}

// The headless runner's way: a lock let go while another copy waits for it is taken by that copy.
TEST(StoreLock, ALockLetGoDuringTheWaitIsTaken) {
    TempDir dir;
    const std::string store = dir.file("progress.db");
    std::optional<qs::StoreLock> first(std::in_place, store);
    std::thread first_ends([&first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        first.reset();
    });
    qs::StoreLock second(store, std::chrono::seconds(60));  // a bound, not a measure
    first_ends.join();
    EXPECT_TRUE(second.held());
}

// Where no lock file can be made no copy can write the store either: the lock guards nothing, and
// says so, but the game is not kept from playing.
TEST(StoreLock, ALockFileThatCannotBeMadeGuardsNothingAndSaysWhy) {
    qs::StoreLock lock("/dev/null/progress.db");
    EXPECT_TRUE(lock.held());
    EXPECT_NE(lock.trouble().find("cannot open /dev/null/progress.db.lock"), std::string::npos) << lock.trouble();
}

}  // namespace
