// A locked tool never swings, shoots, places or strikes, whichever way mining is given back: the
// start-up cover's end, the settings shut in tap mode, the picker shut, the bow's long tap, a tap on
// the block, with each kind of tool (one that mines, the bow, flint and steel, the place tool).
// Each scenario also shows the same play working with a tool that may be used, so the locked part
// is not quiet for some other reason.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/scenario.h"

namespace {

constexpr double cover_seconds = 1.0;  // the start-up cover holds mining off this long

class LockedTool : public ::testing::TestWithParam<const char*> {};

TEST_P(LockedTool, NeverSwingsAndTheSamePlaySwingsAUsableOne) {
    Scenario game;
    auto events = game.run_file(std::string("locks/") + GetParam());
    std::set<std::string> usable{"pickaxe"};
    int usable_swings = 0;
    for (const auto& event : events) {
        const std::string ev = event["ev"];
        if (ev == "error") ADD_FAILURE() << event.dump();
        if (ev == "unlock") usable.insert(event["tool"].get<std::string>());
        if (ev == "swing" || ev == "arrow") {
            std::string tool = ev == "arrow" ? "bow" : event["tool"].get<std::string>();
            EXPECT_TRUE(usable.contains(tool)) << "a locked " << tool << ": " << event.dump();
            EXPECT_GE(event["t"].get<double>(), cover_seconds) << "under the cover: " << event.dump();
            ++usable_swings;
        }
    }
    EXPECT_GT(usable_swings, 0) << "the usable tool did not mine either";
}

INSTANTIATE_TEST_SUITE_P(EveryWayMiningComesBack, LockedTool,
                         ::testing::Values("cover_end.qs", "back_to_pickaxe_under_cover.qs", "settings_tap_mode.qs", "picker_during_cover.qs",
                                           "bow_long_tap.qs", "click_mine.qs", "place_tool.qs"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
