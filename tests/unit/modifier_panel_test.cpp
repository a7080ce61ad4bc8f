// The picker panel: its slide to fixed places, the group of the tool in front, the presses that a
// turn or tap-to-mine changes, and the first-run hints that lead from the modifier button to the
// shake hint.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "modifiers/move_modify_menu.h"
#include "platform/scene/scene.h"
#include "support/scenario.h"
#include "support/scripts.h"
#include "support/temp_dir.h"

namespace {

constexpr float half_screen = 960;  // of the 1920 reference pixels

// Build this after the Scenario, whose managers it reads, and before the first press, because
// `closed` is whatever place the panel has at construction. `modifiers` must stay declared above
// `closed`: members are initialised in that order, and `closed` reads through it.
struct Panel {
    ModifierManager& modifiers = *ModifierManager::I();
    qs::Vec3 closed = modifiers.ModifierUI->transform().position();

    qs::Vec3 at() const { return modifiers.ModifierUI->transform().position(); }
    float arrow_scale_y() const { return modifiers.ModifierUI->child(0)->child(0)->transform().local_scale().y; }
};

TEST(PickerPanel, APressSlidesItHalfAScreenUpAndTheNextOneBackWithTheArrowMirrored) {
    Scenario game;
    Panel panel;
    game.run("frames 1\npress modifier_button\nwait 0.5");
    EXPECT_EQ(panel.modifiers.modifierState, ModifierState::up);
    // The open place has the smaller y: sliding up takes 960 away from the closed y. The
    // comparison is exact, so a slide has to end on its place and not merely near it.
    EXPECT_EQ(panel.at(), panel.closed - qs::Vec3(0, half_screen, 0));
    EXPECT_EQ(panel.arrow_scale_y(), -1);
    EXPECT_EQ(panel.modifiers.openings(), 0);
    game.run("press modifier_button\nwait 0.5");
    EXPECT_EQ(panel.modifiers.modifierState, ModifierState::down);
    EXPECT_EQ(panel.at(), panel.closed);
    EXPECT_EQ(panel.arrow_scale_y(), 1);
    EXPECT_EQ(panel.modifiers.openings(), 0) << "only openings count";
}

// A press in the middle of a slide turns it round towards the fixed place, so neither place ever
// drifts however the presses fall.
TEST(PickerPanel, PressesDuringASlideNeverShiftTheOpenOrClosedPlace) {
    Scenario game;
    Panel panel;
    // Three presses ask for open, closed, open, the second and third landing before the slide
    // before them has ended. An odd number from closed must end open, and the three below, from
    // open, must end closed.
    game.run("frames 1\npress modifier_button\nwait 0.2\npress modifier_button\nwait 0.1\n"
             "press modifier_button\nwait 0.5");
    EXPECT_EQ(panel.at(), panel.closed - qs::Vec3(0, half_screen, 0));
    game.run("press modifier_button\nwait 0.1\npress modifier_button\nwait 0.1\npress modifier_button\nwait 0.5");
    EXPECT_EQ(panel.at(), panel.closed);
}

TEST(PickerPanel, TheToolInFrontDecidesWhichGroupIsInThePanel) {
    Scenario game;
    Panel panel;
    ModifierManager& m = panel.modifiers;
    // Four turns to the right lead from the pickaxe past the axe, the hoe and flint and steel to
    // the sword, whose group is the weapons.
    game.run(swipes("right", 4) + "press modifier_button\nwait 0.5");
    EXPECT_EQ(m.WeaponModifiers->parent(), m.ModifierUI);
    EXPECT_EQ(m.WeaponModifiers->transform().position().y, panel.closed.y - half_screen)
        << "it slides with the panel";
    // The panel is still open when these turns begin and the first one closes it, so the press
    // afterwards opens it again, now with the pickaxe's group.
    game.run(swipes("left", 4) + "press modifier_button\nwait 0.5");
    EXPECT_EQ(game.dump()["active_tool"], "pickaxe");
    EXPECT_EQ(m.PicaxeModifiers->parent(), m.ModifierUI);
    EXPECT_NE(m.WeaponModifiers->parent(), m.ModifierUI);
    // A group let go while the panel was still open would stay 960 away from here, so this also
    // checks that the panel was back in its closed place when the group left it.
    EXPECT_EQ(m.WeaponModifiers->transform().position(), panel.closed) << "left at the closed panel's place";

    // The hoe has no group of its own, so asking for its group must empty the panel, the pickaxe's
    // group put there above included.
    m.ParentProperModifiers(toolr::hoe);
    for (qs::SceneObject* group :
         {m.PicaxeModifiers, m.ShovelModifier, m.AxeModifiers, m.WeaponModifiers, m.PlaceModifiers})
        EXPECT_NE(group->parent(), m.ModifierUI);
}

TEST(PickerPanel, ATurnClosesAnOpenPanelAndPressesDuringItDoNothing) {
    Scenario game;
    Panel panel;
    // Two frames after the swipe the turn is still under way: the panel already counts as down,
    // but opening stays barred until the turn ends.
    game.run("frames 1\npress modifier_button\nwait 0.5\nswipe right\nframes 2");
    EXPECT_EQ(panel.modifiers.modifierState, ModifierState::down);
    EXPECT_FALSE(panel.modifiers.canOpenMenu);
    // The wait outlasts the turn, so a press that was merely put off until its end would show here
    // as an open panel.
    game.run("press modifier_button\nwait 0.6");
    EXPECT_EQ(panel.modifiers.modifierState, ModifierState::down);
    EXPECT_EQ(panel.at(), panel.closed);
    EXPECT_TRUE(panel.modifiers.canOpenMenu);
}

TEST(PickerPanel, InTapToMineModeAnOpenPanelPausesMining) {
    Scenario game;
    game.run(std::string(past_cover) + "press click_mining_toggle\npress modifier_button");
    EXPECT_FALSE(game.dump()["canMine"]);
    game.run("press modifier_button");
    EXPECT_TRUE(game.dump()["canMine"]);

    // In shake mode the panel holds nothing: under the start-up cover mining stays off across an
    // opening and a shut, and comes back as the cover goes.
    Scenario shaking;
    shaking.run("frames 1\npress modifier_button");
    EXPECT_FALSE(shaking.dump()["canMine"]);
    shaking.run("press modifier_button");
    EXPECT_FALSE(shaking.dump()["canMine"]) << "a shut gives back only what its opening took";
    shaking.run("wait 1.2");
    EXPECT_TRUE(shaking.dump()["canMine"]);
}

bool shown(Scenario& game, const char* name) { return game.dump()["active"][name].get<bool>(); }

TEST(FirstRunHints, TheChainRunsOnceFromTheModifierButtonToTheShakeHint) {
    // Declared before the game so that it is destroyed after it: the directory outlives the store
    // kept inside it. The restart at the end depends on that store.
    TempDir dir;
    RunnerOptions options;
    options.store_path = dir.file("progress.db");
    Scenario game(options);
    game.run("frames 1");
    EXPECT_TRUE(shown(game, "OpenModifiersTutorial"));
    EXPECT_FALSE(shown(game, "PickBlockShower"));

    game.run("press modifier_button\nwait 0.5");
    EXPECT_FALSE(shown(game, "OpenModifiersTutorial"));
    EXPECT_TRUE(shown(game, "PickBlockShower"));
    EXPECT_TRUE(shown(game, "Kruzok"));

    game.run("press entry/stone_gold\nwait 0.5");
    EXPECT_FALSE(shown(game, "PickBlockShower"));
    EXPECT_FALSE(shown(game, "Kruzok"));
    EXPECT_TRUE(shown(game, "SwipeShower"));
    EXPECT_EQ(ModifierManager::I()->modifierState, ModifierState::down) << "the pick closes the panel";

    // The first turn only takes the swipe hint away; the shake hint waits for the turn back to the
    // pickaxe.
    game.run(swipes("right", 1));
    EXPECT_FALSE(shown(game, "SwipeShower"));
    EXPECT_FALSE(shown(game, "Shake"));
    game.run(swipes("left", 1));
    EXPECT_TRUE(shown(game, "Shake"));
    game.run("wait 5.1");
    EXPECT_FALSE(shown(game, "Shake"));

    // Once through, the button and the entries only do their own work.
    game.run("press modifier_button\nwait 0.5\npress entry/stone_coal\nwait 0.5");
    EXPECT_FALSE(shown(game, "PickBlockShower"));
    EXPECT_FALSE(shown(game, "SwipeShower"));
    EXPECT_EQ(ModifierManager::I()->modifierState, ModifierState::up) << "without the hint a pick leaves it open";

    // The frame matters: the hint is looked for after one frame in the first run as well, so its
    // absence here comes from the stored progress and not from looking too early.
    game.run("restart\nframes 1");
    EXPECT_FALSE(shown(game, "OpenModifiersTutorial")) << "the next start shows no first-run tutorial";
}

// The picker marks the entry being mined, through the first-run chain and after it, in each tool's
// own group: a frame drawn on that entry's place and on no other.
TEST(PickerPanel, TheChosenEntryIsMarkedWhereItIsDrawn) {
    struct Case {
        const char* script;  // from the first run's start, ending with the picker open
        const char* chosen;
    };
    const std::vector<Case> cases = {
        {"press modifier_button\nwait 0.5\n", "entry/stone_cobblestone"},  // the first-run ring shows too
        {"press modifier_button\nwait 0.5\npress entry/stone_gold\nwait 0.5\npress modifier_button\nwait 0.5\n",
         "entry/stone_gold"},
        {"press modifier_button\nwait 0.5\npress entry/stone_gold\nwait 0.5\npress modifier_button\nwait 0.5\n"
         "press entry/stone_iron\nwait 0.5\n",  // a choice after the first run leaves the panel open
         "entry/stone_iron"},
        {"pref int stone_cobblestone 7\npref int stone_iron 12\npref int stone_gold 10\nswipe right\nwait 0.5\n"
         "press modifier_button\nwait 0.5\n",
         "entry/wood_oak"},
    };
    for (const Case& c : cases) {
        Scenario game;
        auto state = game.run(std::string(past_cover) + c.script + "dump").back();
        ASSERT_TRUE(state["active"]["ChosenMark"].get<bool>()) << c.chosen;
        const qs::SceneObject* mark = game.runner().scene().find("ChosenMark");
        ASSERT_NE(mark, nullptr);
        const qs::Vec3 at = mark->transform().position();
        std::vector<std::string> under;
        for (const auto& control : state["controls"]) {
            const auto& r = control["rect"];
            if (at.x > r[0].get<float>() && at.x < r[0].get<float>() + r[2].get<float>() && at.y > r[1].get<float>() &&
                at.y < r[1].get<float>() + r[3].get<float>())
                under.push_back(control["name"]);
        }
        EXPECT_EQ(under, std::vector<std::string>{c.chosen});
    }
}

TEST(FirstRunHints, APressDuringATurnStillTakesTheFirstHintStep) {
    Scenario game;
    // The press falls in a turn, when the panel may not open. The hint moves on while the panel
    // stays down, so the hint step must not depend on the panel accepting the press.
    game.run("frames 1\nswipe right\nframes 2\npress modifier_button");
    EXPECT_FALSE(shown(game, "OpenModifiersTutorial"));
    EXPECT_TRUE(shown(game, "PickBlockShower"));
    EXPECT_EQ(ModifierManager::I()->modifierState, ModifierState::down);
}

TEST(FirstRunHints, ThePlaceHintShowsOnlyWithThePlaceToolInFront) {
    Scenario game;
    game.run("frames 1");
    EXPECT_FALSE(shown(game, "PlaceBuildText"));
    // Left from the pickaxe comes the bow, then the place tool; the third turn below moves past
    // it.
    game.run(swipes("left", 2));
    EXPECT_TRUE(shown(game, "PlaceBuildText"));
    game.run(swipes("left", 1));
    EXPECT_FALSE(shown(game, "PlaceBuildText"));
}

// The sliding menu behaviour: out to `to`, back to where it rested (its x only); a press mid-slide
// restarts that slide, and the direction flips once, when it completes.
TEST(MoveModifyMenuSlide, SlidesOutAndBackAndTellsTheGameAMenuIsOut) {
    Scenario game;
    qs::Scene& scene = game.runner().scene();
    qs::SceneObject& menu = scene.create("Menu");
    // The resting y of 70 differs from the target's 0 on purpose: it shows at the end that only
    // the x of 40 is restored, giving (40, 0, 0).
    menu.transform().set_local_position(qs::Vec3(40, 70, 0));
    auto& slide = scene.add<MoveModifyMenu>(menu);
    slide.to = qs::Vec3(400, 0, 0);
    slide.MenuMoving();
    EXPECT_TRUE(GameManager::I()->MenuOpen);
    game.run("wait 0.2");
    // Had the direction flipped at the press instead of at completion, this call would start the
    // way back and MenuOpen would turn false.
    slide.MenuMoving();  // mid-slide: the same way again
    EXPECT_TRUE(GameManager::I()->MenuOpen);
    // Counted from the restarted slide, this is long enough for it to complete, which the next
    // call needs in order to go back.
    game.run("wait 0.6");
    EXPECT_EQ(menu.transform().local_position(), slide.to);
    slide.MenuMoving();
    // The flag drops as soon as the way back starts, while the menu is still out.
    EXPECT_FALSE(GameManager::I()->MenuOpen);
    game.run("wait 0.6");
    EXPECT_EQ(menu.transform().local_position(), qs::Vec3(40, 0, 0));
}

}  // namespace
