// The pointer as a player's finger: in every menu state each control the state line lists is pressed
// by a tap at its middle and nothing else is; a tap on an empty place of the layout or in the bars
// around it, on a tall phone and in landscape too, does nothing; a press that turns into a swipe
// presses nothing, and pressing happens on release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ADD.h"
#include "support/scenario.h"

namespace {

struct MenuState {
    const char* name;
    const char* script;             // from a fresh store
    bool show_ad = false;           // then an interstitial is shown
    std::vector<std::string> must;  // controls it must list
};

const std::vector<MenuState> menu_states = {
    {"game", "frames 70\n", false, {"modifier_button", "settings_button"}},
    {"tap_to_mine", "frames 70\npress settings_button\nframes 40\npress click_mining_toggle\npress settings_button\nframes 40\n",
     false, {"click_mine", "modifier_button"}},
    {"picker_open", "frames 70\npress modifier_button\nframes 40\n", false, {"entry/stone_cobblestone", "modifier_button"}},
    {"settings_open", "frames 70\npress settings_button\nframes 40\n", false,
     {"sensitivity", "click_mining_toggle", "tutorial", "switch_textures", "reset", "reset_modifiers", "credits", "share",
      "rate", "exit", "promo", "settings_button"}},
    {"reset_popup", "frames 70\npress settings_button\nframes 40\npress reset\n", false, {"reset_confirm", "reset_cancel"}},
    {"reset_modifiers_popup", "frames 70\npress settings_button\nframes 40\npress reset_modifiers\n", false,
     {"reset_modifiers_confirm", "reset_modifiers_cancel"}},
    {"credits", "frames 70\npress settings_button\nframes 40\npress credits\n", false,
     {"credits", "credits_folded_ink", "credits_tarn"}},
    {"won", "pref int Won 1\nrestart\nframes 70\n", false, {"promo", "settings_button", "modifier_button"}},
    {"won_banner", "pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\nframes 70\nswipe left\nframes 100\n",
     false, {"won_close"}},
    // The bow unlocks in front, which wins: the win banner is shut first.
    {"bow_in_front", "pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\nframes 70\nswipe left\nframes 40\n"
                     "press won_close\n",
     false, {"bow_tutorial", "modifier_button"}},
    {"ad_showing", "frames 70\nad init\nad loaded\n", true, {"ad_close"}},
};

struct Control {
    std::string name;
    float x, y, w, h;
    bool contains(float px, float py) const { return px >= x && py >= y && px <= x + w && py <= y + h; }
};

std::vector<Control> controls_of(const nlohmann::json& state) {
    std::vector<Control> controls;
    for (const auto& control : state["controls"]) {
        const auto& rect = control["rect"];
        controls.push_back({control["name"], rect[0], rect[1], rect[2], rect[3]});
    }
    return controls;
}

std::vector<std::string> pressed(const std::vector<nlohmann::json>& events) {
    return texts_of(events, "pressed", "control");
}

// Every event but the pointer's own report of what it pressed, without its time.
std::vector<nlohmann::json> effects(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> kept;
    for (nlohmann::json event : events) {
        if (event["ev"] == "pressed" || event["ev"] == "state") continue;
        event.erase("t");
        event.erase("frame");
        kept.push_back(event);
    }
    return kept;
}

// What a press could change that a player would see or keep.
nlohmann::json seen(const nlohmann::json& state) {
    return {state["active_tool"], state["MenuOpen"], state["prefs"], state["active"], state["controls"]};
}

class Pointer : public ::testing::TestWithParam<MenuState> {
protected:
    // A fresh game in the state, on that screen.
    std::unique_ptr<Scenario> in_state(const std::string& screen = "screen 1080 1920") {
        auto game = std::make_unique<Scenario>();
        game->run(screen + "\n" + GetParam().script);
        if (GetParam().show_ad) ADD::ShowAdMob();
        return game;
    }
};

TEST_P(Pointer, EveryListedControlIsPressedByATapAtItsMiddleAndNothingElseIs) {
    auto listed = controls_of(in_state()->dump());
    for (const std::string& name : GetParam().must) {
        bool found = false;
        for (const Control& control : listed) found = found || control.name == name;
        EXPECT_TRUE(found) << name << " is not listed";
    }
    for (const Control& control : listed) {
        auto events = in_state()->run("tap " + std::to_string(control.x + control.w / 2) + " " +
                                      std::to_string(control.y + control.h / 2) + "\nframes 40\ndump");
        EXPECT_EQ(pressed(events), std::vector<std::string>{control.name}) << "tapping " << control.name;
        EXPECT_TRUE(only(events, "error").empty()) << control.name;
        if (control.name == "sensitivity") continue;  // a slider takes a value, not a press by name
        // What the tap did is what pressing that control by name does, and nothing besides.
        auto by_name = in_state()->run("press " + control.name + "\nframes 40\ndump");
        EXPECT_EQ(seen(events.back()), seen(by_name.back())) << "tapping " << control.name;
        EXPECT_EQ(effects(events), effects(by_name)) << "tapping " << control.name;
    }
}

// A finger hits what it aims at: every control a player can press is at least 44 points (122
// reference pixels) each way, wholly in the layout, and no two overlap, so a tap at the edge of one
// never lands on its neighbour.
TEST_P(Pointer, EveryControlIsAFingerWideAndOverlapsNoOther) {
    constexpr float finger = 122;
    auto listed = controls_of(in_state()->dump());
    for (const Control& control : listed) {
        EXPECT_GE(control.w, finger) << control.name;
        EXPECT_GE(control.h, finger) << control.name;
        EXPECT_TRUE(control.x >= 0 && control.y >= 0 && control.x + control.w <= 1080 && control.y + control.h <= 1920)
            << control.name << " leaves the layout";
    }
    for (std::size_t i = 0; i < listed.size(); ++i)
        for (std::size_t k = i + 1; k < listed.size(); ++k) {
            const Control &a = listed[i], &b = listed[k];
            bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

// Points on a grid over the layout that no listed control covers, and points in the bars of a tall
// phone and of a landscape screen: none presses anything or changes what a player sees.
TEST_P(Pointer, EmptyPlacesAndTheBarsTakeTapsWithoutEffect) {
    struct Screen {
        const char* line;
        std::vector<std::pair<float, float>> bars;
    };
    const std::vector<Screen> screens = {
        {"screen 1080 1920", {}},
        {"screen 1170 2532", {{540, -150}, {60, -20}, {1000, 1980}, {540, 2100}}},
        {"screen 2532 1170", {{-600, 960}, {-20, 100}, {1100, 1850}, {2000, 300}}},
    };
    for (const Screen& screen : screens) {
        auto game = in_state(screen.line);
        nlohmann::json before = game->dump();
        auto listed = controls_of(before);
        std::string taps;
        for (float y = 60; y < 1920; y += 120)
            for (float x = 60; x < 1080; x += 120) {
                bool covered = false;
                for (const Control& control : listed) covered = covered || control.contains(x, y);
                if (!covered) taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
            }
        for (auto [x, y] : screen.bars) taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        auto events = game->run(taps + "frames 30");
        EXPECT_TRUE(pressed(events).empty()) << screen.line << ": " << testing::PrintToString(pressed(events));
        EXPECT_TRUE(only(events, "error").empty()) << screen.line;
        for (const char* effect : {"open_url", "share", "quit", "swing"}) EXPECT_TRUE(only(events, effect).empty()) << effect;
        EXPECT_EQ(seen(game->dump()), seen(before)) << screen.line;
    }
}

INSTANTIATE_TEST_SUITE_P(MenuStates, Pointer, ::testing::ValuesIn(menu_states),
                         [](const testing::TestParamInfo<MenuState>& info) { return info.param.name; });

TEST(PointerPress, ActsOnReleaseOverTheSameControlAndNotWhenItBecomesASwipe) {
    auto fresh = std::make_unique<Scenario>();
    Scenario& game = *fresh;
    game.run("frames 70");
    // The settings button: pressed and dragged off it (a swipe) presses nothing.
    EXPECT_TRUE(pressed(game.run("drag 980 100 600 150 0.2\nframes 40")).empty());
    EXPECT_EQ(game.dump()["MenuOpen"], false);
    // A short hold and release in place presses it once, on release.
    auto held = game.run("drag 980 100 985 104 0.3\nframes 40\ndump");
    EXPECT_EQ(pressed(held), std::vector<std::string>{"settings_button"});
    EXPECT_EQ(held.back()["MenuOpen"], true);
}

TEST(PointerPress, ASwipeStartingInTheBarsOrOnThePickerStripTurnsNothingAndPicksNothing) {
    auto fresh = std::make_unique<Scenario>();
    Scenario& game = *fresh;
    game.run("screen 1170 2532\nframes 70");
    auto events = game.run("drag 540 2050 200 2050 0.2\ndrag 900 1900 200 1900 0.2\nframes 40\ndump");
    EXPECT_TRUE(pressed(events).empty());
    EXPECT_TRUE(only(events, "rotate_start").empty());
    EXPECT_EQ(events.back()["ActieveBlock"], "stone_cobblestone");
    // A swipe on the play area still turns the ring.
    EXPECT_EQ(only(game.run("drag 900 1200 300 1200 0.2\nframes 60"), "rotate_start").size(), 1u);
}

TEST(PointerPress, TheSliderFollowsTheFingerAndTheTapTargetMines) {
    auto fresh = std::make_unique<Scenario>();
    Scenario& game = *fresh;
    game.run("frames 70\npress settings_button\nframes 40");
    auto slid = game.run("drag 110 360 1000 360 0.3\ndump");
    EXPECT_EQ(pressed(slid), std::vector<std::string>{"sensitivity"});
    EXPECT_EQ(slid.back()["texts"]["jedna"], "1.6");
    game.run("tap 870 500\npress settings_button\nframes 40");  // the click-mining toggle, then shut
    EXPECT_EQ(game.dump()["active"]["ClickMineTarget"], true);
    EXPECT_EQ(only(game.run("tap 540 750\nframes 30\ntap 540 750"), "swing").size(), 2u);
}

// In tap-to-mine mode the block's tap target presses only for a tap: the swipe that starts on it
// turns the ring and the finger held on the bow's mob head shoots, neither of them mining.
TEST(PointerPress, TheTapTargetTakesOnlyTaps) {
    Scenario game;
    auto events = game.run_file("tap_target_gestures.qs");
    EXPECT_TRUE(only(events, "error").empty());
    EXPECT_EQ(pressed(events), std::vector<std::string>{"click_mine"});
    EXPECT_EQ(only(events, "rotate_start").size(), 1u);
    EXPECT_EQ(only(events, "arrow").size(), 1u);
    EXPECT_EQ(events.back()["active_tool"], "bow");
    EXPECT_EQ(events.back()["active"]["ClickMineTarget"], true);
}

TEST(PointerPress, TheBowsHelpShowsBesideTheUsableBowOnlyAndShowsItsTutorial) {
    auto fresh = std::make_unique<Scenario>();
    Scenario& game = *fresh;
    auto locked = game.run("frames 70\nswipe left\nframes 40\ndump");
    EXPECT_EQ(locked.back()["active"]["bow_tutorial"], false);  // the requirements show instead
    auto usable = game.run("pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\nswipe right\nframes 40\n"
                           "swipe left\nframes 40\npress won_close\ntap 900 1690\ndump");
    EXPECT_EQ(pressed(usable), std::vector<std::string>{"bow_tutorial"});
    EXPECT_EQ(usable.back()["active"]["BowTut"], true);
    EXPECT_EQ(game.run("swipe right\nframes 40\ndump").back()["active"]["bow_tutorial"], false);
}

TEST(PointerPress, AResetOfTheCountsAsksFirstAndKeepsTheRest) {
    auto fresh = std::make_unique<Scenario>();
    Scenario& game = *fresh;
    game.run("pref int stone_cobblestone 4\npref int zombie 2\npref int pickaxeunlocked 1\nframes 70");
    auto asked = game.run("press settings_button\nframes 40\npress reset_modifiers\ndump");
    EXPECT_EQ(asked.back()["active"]["ResetModifiersPopUp"], true);
    EXPECT_EQ(asked.back()["prefs"]["stone_cobblestone"], 4);
    auto cancelled = game.run("press reset_modifiers_cancel\ndump");
    EXPECT_EQ(cancelled.back()["active"]["ResetModifiersPopUp"], false);
    auto reset = game.run("press reset_modifiers\npress reset_modifiers_confirm\ndump");
    EXPECT_EQ(reset.back()["active"]["ResetModifiersPopUp"], false);
    EXPECT_EQ(reset.back()["prefs"]["stone_cobblestone"], 0);
    EXPECT_EQ(reset.back()["prefs"]["zombie"], 0);
    EXPECT_EQ(reset.back()["prefs"]["pickaxeunlocked"], 1);
}

TEST(PointerPress, TapsOffTheScreenAreErrors) {
    Scenario game;  // nothing of the menus needed
    auto events = game.run("screen 1080 1920\ntap 540 -10\nscreen 1170 2532\ntap 540 -100\ntap 540 -300");
    EXPECT_EQ(only(events, "error").size(), 2u);
}

}  // namespace
