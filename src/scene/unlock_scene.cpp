/*
 * Builds the interface that the uneed behaviour works on and hands it pointers to the parts as
 * they are made. The order inside build_unlock matters: the behaviour comes first because the
 * builders write into its fields, and the ActiveModifier object must exist before the bow tutorial
 * hangs its help button under it. The game manager must already hold its WonButton and BowTut
 * objects, since both are dereferenced unchecked and only positioned and filled here. The
 * requirement slots are shared with a RequirementProgress, and the help button's visibility is
 * left to a ShownWithTool.
 */
#include "scene/unlock_scene.h"

#include <array>
#include <string>

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "progression/uneed.h"
#include "scene/interface_builder.h"
#include "scene/layout.h"
#include "scene/presentation/requirement_progress.h"
#include "scene/shown_with_tool.h"

namespace {

using namespace layout::requirements;

constexpr qs::Color cleared_slot{1, 1, 1, 0};  // see-through white, as the check leaves an empty slot

// The slot's required amount in its corner, a tick over it once met, and under it the player's
// count toward it on its bar.
RequirementProgress::Slot build_slot_progress(InterfaceBuilder& ui, qs::SceneObject& root, qs::SceneObject& frame,
                                              const std::string& number) {
    using namespace layout::requirement_progress;
    RequirementProgress::Slot slot;
    qs::UiImage& badge = ui.panel("Badge", &frame, amount_offset, amount_width, amount_height, badge_colour);
    slot.amount = &ui.label(("Resource" + number + "Text").c_str(), &badge.object(), {}, amount_width, amount_height,
                            "", amount_font);
    slot.tick = &ui.image("Met", &frame, tick_offset, tick_size, tick_size, "check");
    slot.tick->object().set_active(false);
    // The holder hangs from the panel's root, not from the frame, so it takes over the frame's x
    // to stay in the slot's column. Its own y is 0, which makes count_y and bar_y offsets from the
    // panel's centre line.
    const float x = frame.transform().local_position().x;
    slot.holder = &ui.element(("Progress" + number).c_str(), &root, {x, 0, 0}, bar_width, count_height);
    slot.count = &ui.label(("Resource" + number + "Count").c_str(), slot.holder, {0, count_y, 0}, slot_frame_size,
                           count_height, "", count_font);
    qs::UiImage& bar = ui.panel("Bar", slot.holder, {0, bar_y, 0}, bar_width, bar_height, bar_back);
    // The fill starts at zero width, so the bar is empty until progress is shown on it.
    slot.bar = &ui.panel("Fill", &bar.object(), {}, 0, bar_height, bar_fill);
    return slot;
}

void build_requirements_panel(InterfaceBuilder& ui, uneed& panel) {
    qs::UiImage& back = ui.panel("uneedobject", nullptr, panel_centre, panel_width, panel_height, panel_colour);
    qs::SceneObject& root = back.object();
    root.set_active(false);
    panel.uneedobject = &root;
    ui.game.named_objects.push_back(&root);
    ui.image("Lock", &root, lock_offset, lock_size, lock_size, "lock");

    // Addresses of the panel's numbered fields, so that one loop can set them: k = 0 gives number
    // "1", builds Slot1 and fills Resource1 and Resource1Text.
    const std::array<qs::UiImage**, 3> pictures{&panel.Resource1, &panel.Resource2, &panel.Resource3};
    const std::array<qs::UiText**, 3> amounts{&panel.Resource1Text, &panel.Resource2Text, &panel.Resource3Text};
    auto& progress = ui.scene.add<RequirementProgress>(root);
    progress.bar_width = layout::requirement_progress::bar_width;
    for (std::size_t k = 0; k < 3; ++k) {
        std::string number = std::to_string(k + 1);
        qs::UiImage& frame = ui.image(("Slot" + number).c_str(), &root, {slot_x[k], slot_y, 0}, slot_frame_size,
                                      slot_frame_size, "slot_frame");
        *pictures[k] = &ui.panel(("Resource" + number).c_str(), &frame.object(), {}, slot_picture_size,
                                 slot_picture_size, cleared_slot);
        // The panel and the progress behaviour end up pointing at the same amount label, so a text
        // set through one is what the other reads.
        progress.slots[k] = build_slot_progress(ui, root, frame.object(), number);
        *amounts[k] = progress.slots[k].amount;
    }
}

// Stands for the modifier controls while the tool in front can be used; the picker's button goes
// under it.
void build_active_modifier(InterfaceBuilder& ui, uneed& panel) {
    // It has the centre and size of the requirements panel, so a child's offset counts from
    // panel_centre; that is why the bow's help button subtracts it from its own centre.
    panel.ActiveModifier = &ui.element("ActiveModifier", nullptr, panel_centre, panel_width, panel_height);
    ui.game.named_objects.push_back(panel.ActiveModifier);
}

// Shown from the win on, at every start: the promoted app's card, which opens its store page.
void build_won_button(InterfaceBuilder& ui) {
    qs::SceneObject& won = *ui.game.game->WonButton;
    won.transform().set_position(won_button_centre);
    qs::UiImage& card = ui.image("WonCard", &won, {}, won_card_width, won_card_height, "promo");
    ui.scene.add<qs::UiButton>(card.object()).control = "promo";
}

void build_bow_tutorial(InterfaceBuilder& ui, uneed& panel) {
    qs::SceneObject& hint = *ui.game.game->BowTut;
    hint.transform().set_position(bow_tut_centre);
    qs::UiImage& back = ui.panel("BowTutPanel", &hint, {}, 900, 180, panel_colour);
    ui.label("BowTutText", &back.object(), {}, 860, 160, "Hold a finger on the screen to draw the bow, let go to shoot",
             50);

    // Under the modifier controls, so it shows only while the bow in front can be used.
    qs::SceneObject& help = *ui.button("bow_tutorial", panel.ActiveModifier, bow_help_centre - panel_centre,
                                       bow_help_size, bow_help_size, "?", 72)
                                  .object()
                                  .parent();
    // Hidden from the start; it first appears when a carousel turn ends with the bow in front.
    help.set_active(false);
    ui.game.named_objects.push_back(&help);
    // The follower lives on an object of its own. On the help button it would be disabled together
    // with it, drop its listener and never show the button again. Its fields may be set after it
    // is added, because the listener reads them only when a turn ends.
    auto& follow = ui.scene.add<ShownWithTool>(ui.scene.create("BowHelp"));
    follow.tool = toolr::bow;
    follow.shown = &help;
}

}  // namespace

void build_unlock(GameScene& game) {
    InterfaceBuilder ui(game);
    uneed& panel = game.scene.add<uneed>(game.scene.create("uneed"));
    game.scene.set_execution_order(panel, ExecutionOrder::unlock_order);
    build_requirements_panel(ui, panel);
    build_active_modifier(ui, panel);
    build_won_button(ui);
    build_bow_tutorial(ui, panel);
    // The capture refers to the behaviour in the scene, not to a local of this function, so it
    // still holds when the press comes later; the behaviour must live as long as the control can
    // be pressed.
    game.controls.bind("bow_tutorial", [&panel] { panel.ShowBowTut(); });
}
