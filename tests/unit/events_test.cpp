/*
 * Exercises an event that keeps handlers in a list, each filed under the address of its owner, and
 * calls them when raised. Owners here are plain ints whose values are never read; only their
 * distinct addresses matter. Most tests let handlers append to a string, so one comparison shows
 * both who ran and in what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/events/event.h"
#include "support/log_capture.h"

namespace {

TEST(Event, HandlersRunInTheOrderAdded) {
    qs::Event<int> event;
    std::string order;
    int a, b, c;
    event.add(&a, [&](int) { order += "a"; });
    event.add(&b, [&](int) { order += "b"; });
    event.add(&c, [&](int) { order += "c"; });
    event.raise(1);
    EXPECT_EQ(order, "abc");
}

TEST(Event, RemovingTakesTheLastHandlerOfThatOwnerAndMissingOnesAreIgnored) {
    qs::Event<> event;
    std::string order;
    int a, b, stranger;
    event.add(&a, [&] { order += "a1"; });
    event.add(&b, [&] { order += "b"; });
    event.add(&a, [&] { order += "a2"; });
    event.remove(&a);
    event.remove(&stranger);
    event.raise();
    EXPECT_EQ(order, "a1b");
}

// In the first raise b still runs although a has just removed it, and late waits. The second raise
// calls a and the late handler added before; the one a adds this time waits again.
TEST(Event, ADispatchKeepsTheListItStartedWith) {
    qs::Event<> event;
    std::string order;
    int a, b, late;
    event.add(&a, [&] {
        order += "a";
        event.remove(&b);
        event.add(&late, [&] { order += "late"; });
    });
    event.add(&b, [&] { order += "b"; });
    event.raise();
    EXPECT_EQ(order, "ab");
    event.raise();
    EXPECT_EQ(order, "abalate");
}

TEST(Event, AThrowingHandlerIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    qs::Event<> event;
    bool second_ran = false;
    int a, b;
    event.add(&a, [] { throw std::runtime_error("boom"); });
    event.add(&b, [&] { second_ran = true; });
    event.raise();
    EXPECT_TRUE(second_ran);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "error: event handler failed: boom");
}

}  // namespace
