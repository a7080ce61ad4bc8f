// The settings panel on the runner: what an open panel holds back, the slider's threshold and label,
// the reset with its question, the hint and the handle's blink.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "scene/layout.h"
#include "support/scenario.h"
#include "support/scripts.h"
#include "ui/move_menu_script.h"
#include "ui/show_slider_value.h"

namespace {

// Plays scripts of presses, swipes, slider moves and shakes against a game and checks how the
// settings panel answers. Each run returns its events as JSON with a trailing `dump` last, which
// is why the tests read the state from back(). Runs within one test go on with the same game, so
// stored values, an open panel or a moved slider carry over and the order of the calls matters.
class Settings : public ::testing::Test {
protected:
    Scenario game;
};

// The empty lists while the panel is open prove something because the same swipe, sent again once
// it is shut, does turn the ring, and one jerk then swings.
TEST_F(Settings, AnOpenPanelStopsSwipesAndShakes) {
    game.run(past_cover);
    auto opened = game.run("press settings_button\nframes 40\ndump");
    EXPECT_EQ(opened.back()["MenuOpen"], true);
    auto held = game.run("swipe right\nframes 30\n" + jerks(3) + "dump");
    EXPECT_TRUE(only(held, "rotate_start").empty());
    EXPECT_TRUE(only(held, "swing").empty());
    EXPECT_EQ(held.back()["active_tool"], "pickaxe");

    auto shut = game.run("press settings_button\nframes 40\ndump");
    EXPECT_EQ(shut.back()["MenuOpen"], false);
    // The axe comes to the front unlocked, so a shake swings it.
    game.run("pref int stone_cobblestone 7\npref int stone_iron 12\npref int stone_gold 10");
    auto free = game.run("swipe right\nframes 30\n" + jerks(1));
    EXPECT_EQ(only(free, "rotate_start").size(), 1u);
    EXPECT_EQ(only(free, "swing").size(), 1u);
}

TEST_F(Settings, MenuOpenChangesAtTheStartOfASlideAndLeftAtItsEnd) {
    game.run(past_cover);
    auto pressed = game.run("press settings_button\ndump");
    EXPECT_EQ(pressed.back()["MenuOpen"], true);
    EXPECT_TRUE(MoveMenuScript::left);
    game.run("wait 0.55");
    EXPECT_FALSE(MoveMenuScript::left);
    auto* panel = game.runner().scene().find("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->transform().local_position().y, layout::settings::open_offset.y);
    game.run("press settings_button\nwait 0.55");
    EXPECT_TRUE(MoveMenuScript::left);
    EXPECT_FLOAT_EQ(panel->transform().local_position().y, 0);
}

// The promoted app's picture hops on the panel a moment after it opens: shut at any moment, before,
// during or after the hop, the picture leaves with the panel and nothing of it is left to press.
TEST_F(Settings, ThePromotionsPictureLeavesWithThePanelWhenItShutsMidHop) {
    game.run(past_cover);
    for (const char* open_for : {"1.4", "1.6", "1.8", "2.3"}) {
        game.run(std::string("press settings_button\nwait ") + open_for + "\npress settings_button\nwait 1");
        for (const auto& control : game.dump()["controls"]) EXPECT_NE(control["name"], "promo") << "shut after " << open_for;
        auto* picture = game.runner().scene().find("PromoImage");
        ASSERT_NE(picture, nullptr);
        EXPECT_LT(picture->transform().position().y, 0) << "shut after " << open_for;
    }
}

TEST_F(Settings, InTapModeOpeningTakesMiningAwayUntilShutAndAShutGivesBackOnlyWhatItsOpeningTook) {
    game.run(past_cover);
    EXPECT_EQ(game.run("press settings_button\nwait 0.6\ndump").back()["canMine"], true);  // tap mode off
    game.run("press settings_button\nwait 0.6\npress click_mining_toggle");
    EXPECT_EQ(game.run("press settings_button\nwait 0.6\ndump").back()["canMine"], false);
    EXPECT_EQ(game.run("press settings_button\nwait 0.6\ndump").back()["canMine"], true);
}

// Opened in tap mode while the cover held mining off, the panel holds it off on its own: the cover's
// end does not give mining back under the open panel, the shut does.
TEST(SettingsPanel, OpenedInTapModeUnderTheCoverItKeepsMiningOffPastTheCover) {
    Scenario game;
    game.run("frames 1\npress click_mining_toggle\npress settings_button");
    EXPECT_EQ(game.run("wait 1.2\ndump").back()["canMine"], false);
    EXPECT_EQ(game.run("press settings_button\nwait 0.6\ndump").back()["canMine"], true);
}

TEST_F(Settings, TheSliderMovesTheThresholdByItsOwnChangeAndTheLabelShowsTheSlider) {
    game.run("set peakLevel 1.5");  // after the label fixed its offset from the scene's 0.25
    auto moved = game.run("slider sensitivity 1.3\ndump");
    // The offset is 0.75, so 1.3 gives 0.55 and the 0.85 below gives 0.1. The 1.5 set by hand is
    // overwritten, not added to.
    EXPECT_FLOAT_EQ(float(moved.back()["peakLevel"]), 0.55f);
    EXPECT_EQ(moved.back()["texts"]["jedna"], "1.3");
    auto lowered = game.run("slider sensitivity 0.85\ndump");
    // Taking 0.75 from 0.85 leaves a rounding error that is large beside 0.1, hence a tolerance
    // instead of EXPECT_FLOAT_EQ.
    EXPECT_NEAR(float(lowered.back()["peakLevel"]), 0.1f, 1e-6);
    EXPECT_EQ(lowered.back()["texts"]["jedna"], "0.85");
    auto clamped = game.run("slider sensitivity 9\ndump");
    // The label shows where the slider stopped, its upper end of 1.6, not the 9 that was asked
    // for.
    EXPECT_EQ(clamped.back()["texts"]["jedna"], "1.6");
}

TEST_F(Settings, SliderMistakesAreErrors) {
    // In turn: no value, a value that is not finite, a slider that does not exist, and a number
    // with a letter after it.
    for (const char* line : {"slider sensitivity", "slider sensitivity nan", "slider volume 1", "slider sensitivity 1x"}) {
        auto events = game.run(line);
        ASSERT_EQ(only(events, "error").size(), 1u) << line;
    }
    // A refused line must leave the threshold at the scene's 0.25.
    EXPECT_FLOAT_EQ(float(game.dump()["peakLevel"]), 0.25f);
}

TEST_F(Settings, ResetAsksFirstAndEmptiesTheStoreOnlyWhenConfirmed) {
    game.run("pref int stone_cobblestone 7");
    auto asked = game.run("press reset\ndump");
    EXPECT_EQ(asked.back()["active"]["ResetPopUp"], true);
    EXPECT_EQ(asked.back()["prefs"]["stone_cobblestone"], 7);
    auto cancelled = game.run("press reset_cancel\ndump");
    EXPECT_EQ(cancelled.back()["active"]["ResetPopUp"], false);
    EXPECT_EQ(cancelled.back()["prefs"]["stone_cobblestone"], 7);
    auto confirmed = game.run("press reset\npress reset_confirm\ndump");
    EXPECT_EQ(confirmed.back()["active"]["ResetPopUp"], false);
    // The whole store has to be empty, not just the key set above.
    EXPECT_TRUE(confirmed.back()["prefs"].empty());
}

TEST_F(Settings, ExitQuits) { EXPECT_EQ(only(game.run("press exit"), "quit").size(), 1u); }

TEST_F(Settings, TheFirstPressWhileTheHintShowsHidesItAndBlinksTheHandle) {
    game.run("wait 9.1");  // no shakes: the hint comes up
    EXPECT_EQ(game.dump()["active"]["SettingsTut"], true);
    auto* handle = game.runner().scene().find("handle")->get<qs::UiImage>();
    auto pressed = game.run("press settings_button\nframes 1\ndump");
    EXPECT_EQ(pressed.back()["active"]["SettingsTut"], false);
    EXPECT_FLOAT_EQ(handle->color.r, 124 / 255.0f);
    EXPECT_LT(handle->color.a, 1.0f);  // mid-blink (never exactly opaque except at the turn)
    game.run("wait 4.1");
    EXPECT_FLOAT_EQ(handle->color.a, 1.0f);
}

TEST(SliderLabel, RoundsToHundredthsHalvesToEvenInTheShortestForm) {
    struct Case {
        float value;
        const char* shown;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves: 0.125 goes down to the even
    // 0.12 and 0.375 up to the even 0.38, where rounding halves up would give 0.13. 0.999 rounds
    // to 1.00 and loses its zeros.
    for (Case c : {Case{0.5f, "0.5"}, Case{0.45f, "0.45"}, Case{1, "1"}, Case{0.125f, "0.12"}, Case{0.375f, "0.38"},
                   Case{1.3333f, "1.33"}, Case{0.999f, "1"}, Case{2.5f, "2.5"}, Case{0, "0"}})
        EXPECT_EQ(ShowSliderValue::label_text(c.value), c.shown) << c.value;
}

}  // namespace
