/*
 * Builds the settings menu and what is drawn around it: the cloud, the sliding panel with its
 * rows, the gear button, the pop-ups and the win banner. The builders create elements through
 * InterfaceBuilder, hand translatable labels to Lang, and join a press to its action by a control
 * name, which must be the same on the element and in the binding. Menu carries the pointers one
 * step leaves for a later one. Elements made later are drawn over earlier ones, so the order in
 * build_settings_menu is also the stacking order.
 */
#include "scene/settings_scene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/tween/animation.h"
#include "scene/build_settings.h"
#include "scene/game_scene.h"
#include "scene/hints_scene.h"
#include "scene/interface_builder.h"
#include "scene/layout.h"
#include "scene/promotion_scene.h"
#include "scene/won_banner_scene.h"
#include "ui/blick.h"
#include "ui/credits.h"
#include "ui/goo_animation.h"
#include "ui/kept_progress.h"
#include "ui/lang.h"
#include "ui/move_menu_script.h"
#include "ui/plane.h"
#include "ui/rate.h"
#include "ui/share.h"
#include "ui/show_slider_value.h"

namespace {

using namespace layout::settings;
using layout::control_side, layout::dimming_color, layout::popup_color;

// The sensitivity slider: at 1 the shake threshold is the scene's; its range keeps the threshold
// above 0 for the scene's threshold of 0.25.
constexpr float slider_min = 0.8f, slider_max = 1.6f, slider_start = 1;

// Filled as the steps run: lang first, then panel and menu by build_panel, then promotion and goo
// by build_promotions. It is a local of build_settings_menu, so a callback must copy the pointers
// it needs and not refer to the Menu.
struct Menu {
    MoveMenuScript* menu = nullptr;
    GooAnimation* goo = nullptr;
    Lang* lang = nullptr;
    qs::SceneObject* panel = nullptr;
    CrossPromotion* promotion = nullptr;
};

qs::SceneObject& hidden(qs::SceneObject& object) {
    object.set_active(false);
    return object;
}

// The press callback copies menu.menu and menu.goo when it is bound, so build_panel and
// build_promotions must have run before this.
void build_settings_button(InterfaceBuilder& ui, Menu& menu) {
    GameManager& manager = *ui.game.game;
    // Made before the gear and 30 pixels larger, so it shows behind it as a rim of 15 pixels.
    qs::UiImage& pulse = ui.image("SettingsPulse", nullptr, {980, 100, 0}, 170, 170, "slot_frame");
    auto& glow = ui.scene.add<blick>(pulse.object());
    glow.image = &pulse;
    glow.speed = 240;  // a pulse every 1.5 s
    qs::UiImage& button = ui.image("settings_button", nullptr, {980, 100, 0}, 140, 140, "gear");
    ui.scene.add<qs::UiButton>(button.object()).control = "settings_button";

    // The hint from the game manager points at the button.
    qs::SceneObject& hint = *manager.SettingsTut;
    // 130 pixels below the gear's centre; the arrow is the hint's child, so it shows and hides
    // with it.
    hint.transform().set_position({980, 230, 0});
    ui.image("arrow", &hint, {0, 0, 0}, 110, 110, "panel_arrow");

    // The decoration's delayed hop is pressed with the button: it plays only when the press opens.
    ui.game.controls.bind("settings_button", [slide = menu.menu, goo = menu.goo] {
        slide->MenuMoving();
        goo->PlayAnimation();
    });
}

// A caption at the left of a row, or over it.
qs::UiText& caption(InterfaceBuilder& ui, const char* name, qs::SceneObject& parent, float y, float width, std::string text) {
    // Elements are placed by their centre: adding half the width keeps the left edge at caption_x
    // whatever the width, so a caption 440 wide has its centre at caption_x + 220.
    qs::UiText& label = ui.label(name, &parent, {caption_x + width / 2, y, 0}, width, caption_height, std::move(text), caption_font);
    label.align = qs::TextAlign::Left;
    label.color = caption_color;
    return label;
}

void build_cards(InterfaceBuilder& ui, qs::SceneObject& panel) {
    for (Card card : {play_card, pages_card, kept_card}) ui.panel("Card", &panel, {0, card.y, 0}, card_width, card.height, card_color);
}

void build_sensitivity(InterfaceBuilder& ui, qs::SceneObject& panel, Lang& lang) {
    // Leaves value_width free at the right end of the row, where the number stands.
    lang.Sensitivity = &caption(ui, "Sensitivity", panel, sensitivity_caption_y, row_width - value_width, "Sensitivity");
    qs::UiText& value = ui.label("jedna", &panel, {row_width / 2 - value_width / 2, sensitivity_caption_y, 0}, value_width,
                                 caption_height, ShowSliderValue::label_text(slider_start), 48);
    value.align = qs::TextAlign::Right;
    lang.jedna = &value;
    auto& show = ui.scene.add<ShowSliderValue>(value.object());

    // The whole row's height takes the finger; the track is drawn thin across it.
    qs::SceneObject& track = ui.element("sensitivity", &panel, {0, sensitivity_y, 0}, row_width, row_height);
    auto& slider = ui.scene.add<qs::UiSlider>(track);
    slider.control = "sensitivity";
    slider.min_value = slider_min;
    slider.max_value = slider_max;
    slider.value = slider_start;
    ui.game.controls.bind_slider("sensitivity", [&slider, &show](float value) {
        // Clamped before it is compared: with the slider at its end of 1.6, a reading of 2 becomes
        // 1.6, counts as no change and stops below. Compared raw, it would update the label on
        // each such call.
        value = std::clamp(value, slider.min_value, slider.max_value);
        if (value == slider.value) return;  // a slider reports changes only
        slider.value = value;
        show.UpdateLabel(value);
    });
}

// The whole row presses the switch, its caption included: a row a finger cannot miss.
void build_click_mining(InterfaceBuilder& ui, qs::SceneObject& panel, Lang& lang) {
    GameManager& manager = *ui.game.game;
    qs::SceneObject& row = ui.element("click_mining_toggle", &panel, {0, click_mining_y, 0}, row_width, row_height);
    ui.scene.add<qs::UiButton>(row).control = "click_mining_toggle";
    lang.Click_Mining = &caption(ui, "Click_Mining", row, 0, 440, "Click Mining");
    // Half a gear's width clear of the caption, which ends at caption_x + 440: the gear's centre
    // is one gear_size further on.
    qs::SceneObject& gear = ui.image("gear", &row, {caption_x + 440 + gear_size, 0, 0}, gear_size, gear_size, "gear").object();
    lang.gear = &gear;
    ui.game.named_objects.push_back(&gear);

    // The press belongs to the row; this switch has no control name of its own and displays the
    // state.
    qs::SceneObject& switch_object =
        ui.element("Switch", &row, {row_width / 2 - toggle_width / 2 - 20, 0, 0}, toggle_width, toggle_height);
    auto& toggle = ui.scene.add<qs::UiToggle>(switch_object);
    // Copied once, now: build_presentation sets click_mine_target, so it must run before the menu
    // is built, or the callback would keep a null and the switch would not make the block
    // tappable.
    qs::SceneObject* tap_target = ui.game.click_mine_target;
    ui.game.controls.bind("click_mining_toggle", [&manager, &toggle, tap_target] {
        manager.click_mining(!manager.click_mining());
        // Read back from the manager instead of flipped here, so the switch and the tap target
        // follow the state it holds.
        toggle.on = manager.click_mining();
        if (tap_target) tap_target->set_active(manager.click_mining());
    });
}

// A pop-up: a dimming layer over the whole layout that takes every press beside the pop-up, and the
// pop-up's panel on it. Hidden until shown; the layer is the object shown and hidden.
qs::SceneObject& popup(InterfaceBuilder& ui, const char* name, float width, float height) {
    // It has no parent, so the pop-up does not slide or hide with the settings panel.
    qs::UiImage& dimming = ui.panel(name, nullptr, layout::screen_centre, qs::reference_width, qs::reference_height, dimming_color);
    dimming.blocks_pointer = true;
    dimming.fills_bars = true;
    qs::SceneObject& layer = hidden(dimming.object());
    ui.game.named_objects.push_back(&layer);
    // The layer's first child, which confirmation and build_credits_popup fetch with child(0); a
    // child added to the layer before it would be taken for the panel.
    ui.panel("PopUpPanel", &layer, {0, 0, 0}, width, height, popup_color).blocks_pointer = true;
    return layer;
}

// A question with Yes and No, the Yes running `confirmed`; `control` shows it, `control`_confirm and
// `control`_cancel answer.
qs::UiText& confirmation(InterfaceBuilder& ui, const std::string& control, const char* name, const char* label_name,
                         std::string question, std::function<void()> confirmed) {
    // From the control "reset" come the names reset, reset_confirm and reset_cancel. The button
    // that opens the question is made in build_reset_entries under the same name. The text
    // returned is the question's label, which the caller gives to Lang.
    qs::SceneObject& layer = popup(ui, name, confirm_width, confirm_height);
    qs::SceneObject& panel = *layer.child(0);
    qs::UiText& text = ui.label(label_name, &panel, confirm_text_at, 780, 240, std::move(question), entry_font);
    ui.button((control + "_confirm").c_str(), &panel, yes_at, answer_width, answer_height, "Yes", 48);
    ui.button((control + "_cancel").c_str(), &panel, no_at, answer_width, answer_height, "No", 48);
    Controls& controls = ui.game.controls;
    controls.bind(control, [&layer] { layer.set_active(true); });
    controls.bind(control + "_cancel", [&layer] { layer.set_active(false); });
    // The action is moved into the callback, which outlives this function; the pop-up closes after
    // the action has run.
    controls.bind(control + "_confirm", [&layer, confirmed = std::move(confirmed)] {
        confirmed();
        layer.set_active(false);
    });
    return text;
}

// Nothing is bound here: both names get their actions in build_reset_popups, which runs after the
// panel is built so that the pop-ups lie on top.
void build_reset_entries(InterfaceBuilder& ui, qs::SceneObject& panel, Lang& lang) {
    lang.Reset_Blocks = &ui.button("reset", &panel, {-half_x, reset_y, 0}, half_width, row_height, "Reset Blocks",
                                   entry_font, "Reset_Blocks");
    lang.Reset_Modifiers = &ui.button("reset_modifiers", &panel, {half_x, reset_y, 0}, half_width, row_height,
                                      "Reset Counts", entry_font, "Reset_Modifiers");
}

void build_reset_popups(InterfaceBuilder& ui, Lang& lang) {
    // The callbacks below capture these by reference, which ties them to the managers themselves
    // and not to this function's locals, so they stay valid for as long as the managers live.
    GameManager& manager = *ui.game.game;
    ModifierManager& modifiers = *ui.game.modifiers;
    lang.Reset_Blocks_PopUp = &confirmation(ui, "reset", "ResetPopUp", "Reset_Blocks_PopUp",
                                            "Do you really want to reset your progress?", [&manager] { manager.ResetPP(); });
    lang.Reset_Modifiers_PopUp =
        &confirmation(ui, "reset_modifiers", "ResetModifiersPopUp", "Reset_Modifiers_PopUp",
                      "Do you really want to reset the counts of every block and mob?",
                      [&modifiers] { modifiers.ResetAllModifiers(); });
}

// Its press is bound in build_credits_popup, along with the pop-up it opens.
void build_credits_entry(InterfaceBuilder& ui, qs::SceneObject& panel, Lang& lang) {
    lang.About = &ui.button("credits", &panel, {half_x, tutorial_y, 0}, half_width, row_height, "About", entry_font, "About");
}

void build_credits_popup(InterfaceBuilder& ui, Lang& lang) {
    qs::SceneObject& layer = popup(ui, "CreditsPanel", credits_width, credits_height);
    qs::SceneObject& credits_panel = *layer.child(0);
    qs::UiText& thanks = ui.label(
        "We_would_like", &credits_panel, {0, -150, 0}, 900, 760,
        "We would like to thank \n\n<b>Kelwyn</b> for <i>ToolTextures</i>\n<b>Mossfen</b> for <color=yellow>Folded "
        "Ink</color> TexturePack\n<b>Tarn</b> for <color=yellow>TarnTiles</color> TexturePack \n\nIf you love the app "
        "you can always support us by giving us a good rating or by clicking on the ads.",
        42);
    // The text carries bold, italic and colour tags, which need this to be read as styling.
    thanks.rich = true;
    lang.We_would_like = &thanks;
    // Mirrors the other link about the panel's middle: x changes sign, y stays.
    const qs::Vec3 left_link = credits_links_at * qs::Vec3(-1, 1, 1);
    ui.button("credits_folded_ink", &credits_panel, left_link, credits_link_width, control_side, "Folded Ink", 44);
    ui.button("credits_tarn", &credits_panel, credits_links_at, credits_link_width, control_side, "TarnTiles", 44);
    qs::UiImage& close = ui.image("close", &credits_panel, credits_close_at, control_side, control_side, "close");
    // Shares its control with the About button, so one binding that flips the layer both opens and
    // closes it. While the layer is open it blocks the panel beneath, About included, which leaves
    // this button to close it.
    ui.scene.add<qs::UiButton>(close.object()).control = "credits";

    auto& links = ui.scene.add<Credits>(layer);
    links.folded_ink_link = std::string(BuildSettings::folded_ink_link);
    links.tarn_link = std::string(BuildSettings::tarn_link);
    Controls& controls = ui.game.controls;
    controls.bind("credits", [&layer] { layer.set_active(!layer.active_self()); });
    controls.bind("credits_folded_ink", [&links] { links.GoToFoldedInkLink(); });
    controls.bind("credits_tarn", [&links] { links.GoTarnLink(); });
}

void build_share_and_rate(InterfaceBuilder& ui, qs::SceneObject& panel) {
    ui.button("share", &panel, {-half_x, share_y, 0}, half_width, row_height, "Share", entry_font);
    ui.button("rate", &panel, {half_x, share_y, 0}, half_width, row_height, "Rate", entry_font);
    // Both components sit on the panel and use the same store link: Share takes it on creation,
    // rate as a field.
    auto& sharing = ui.scene.add<Share>(panel, BuildSettings::game_store_link);
    sharing.plugin_class_name = std::string(BuildSettings::share_plugin_class);
    auto& rating = ui.scene.add<rate>(panel);
    rating.store_link = std::string(BuildSettings::game_store_link);
    ui.game.controls.bind("share", [&sharing] { sharing.OpenShare(); });
    ui.game.controls.bind("rate", [&rating] { rating.RateMiner(); });
}

void build_entries(InterfaceBuilder& ui, qs::SceneObject& panel, Lang& lang) {
    GameManager& manager = *ui.game.game;
    lang.Tutorial = &ui.button("tutorial", &panel, {-half_x, tutorial_y, 0}, half_width, row_height, "Tutorial",
                               entry_font, "Tutorial");
    ui.game.controls.bind("tutorial", [&manager] {
        // Looked up at the press and not at build time, so a Tutorial given to the manager later
        // still opens, and a press without one does nothing.
        if (manager.Tutorial) manager.Tutorial->set_active(true);
    });
    lang.Textures_will_be = &ui.button("switch_textures", &panel, {0, switch_textures_y, 0}, row_width, row_height,
                                       "Textures will be changed after restart.", switch_textures_font, "Textures_will_be");
    // The right third of its row; build_kept_progress fills the other two with export and import.
    lang.Exit = &ui.button("exit", &panel, {third_x, exit_y, 0}, third_width, row_height, "Exit", entry_font, "Exit");
    ui.game.controls.bind("exit", [&manager] { manager.ExitApp(); });
}

void build_kept_progress(InterfaceBuilder& ui, qs::SceneObject& panel) {
    ui.button("export_progress", &panel, {-third_x, exit_y, 0}, third_width, row_height, "Export", entry_font);
    ui.button("import_progress", &panel, {0, exit_y, 0}, third_width, row_height, "Import", entry_font);
    auto& kept = ui.scene.add<KeptProgress>(panel);
    kept.said = &ui.label("ProgressSaid", &panel, {0, kept_said_y, 0}, panel_width - 40, 36, "", kept_said_font);
    ui.game.controls.bind("export_progress", [&kept] { kept.Export(); });
    ui.game.controls.bind("import_progress", [&kept] { kept.Import(); });
}

void build_panel(InterfaceBuilder& ui, Menu& menu) {
    // The root fixes the menu's place. The panel starts at the root's origin and has the rows as
    // its children, so moving the panel carries them along.
    qs::SceneObject& root = ui.scene.create("SettingsMenu");
    root.transform().set_position(menu_root);
    qs::UiImage& back = ui.panel("SettingsPanel", &root, {0, 0, 0}, panel_width, panel_height, panel_color);
    back.blocks_pointer = true;  // what lies beneath (the block to tap) is out of reach while it is open
    qs::SceneObject& panel = back.object();
    menu.panel = &panel;
    // 40 high with its centre 20 inside the edge, so it covers exactly the panel's last 40 pixels.
    qs::UiImage& handle = ui.panel("handle", &panel, {0, panel_height / 2 - 20, 0}, panel_width, 40, handle_color);

    auto& slide = ui.scene.add<MoveMenuScript>(panel);
    slide.to = open_offset;
    slide.SettingsTut = ui.game.game->SettingsTut;
    slide.handle = &handle;
    menu.menu = &slide;

    Lang& lang = *menu.lang;
    build_cards(ui, panel);
    build_sensitivity(ui, panel, lang);
    build_click_mining(ui, panel, lang);
    build_entries(ui, panel, lang);
    build_reset_entries(ui, panel, lang);
    build_credits_entry(ui, panel, lang);
    build_share_and_rate(ui, panel);
    build_kept_progress(ui, panel);
}

// The promoted app's picture hops in the panel's corner a moment after the panel opens.
void build_promotions(InterfaceBuilder& ui, Menu& menu) {
    // Needs menu.panel, and leaves promotion for the win banner and goo for the gear's press.
    PromotionSlots promotion = build_promotion(ui, *menu.panel, {0, promotion_y, 0});
    menu.promotion = promotion.promotion;
    menu.lang->If_you_ever_get_bored = promotion.line;
    ui.scene.add<qs::Animation>(promotion.corner_image->object());
    menu.goo = &ui.scene.add<GooAnimation>(promotion.corner_image->object());
}

void build_decorations(InterfaceBuilder& ui) {
    // Made before the menu's other elements, so they are drawn over it.
    qs::UiImage& cloud = ui.panel("cloud", nullptr, layout::cloud::start, layout::cloud::width, layout::cloud::height,
                                  layout::cloud::color);
    cloud.sprite = ui.picture("cloud");
    auto& flight = ui.scene.add<plane>(cloud.object());
    flight.speed = 60;
    flight.vzdialenost = 1200;
}

}  // namespace

void build_settings_menu(GameScene& game) {
    InterfaceBuilder ui(game);
    Menu menu;
    // Comes first, as the builders below store their labels in it.
    menu.lang = &game.scene.add<Lang>(game.scene.create("Lang"));
    build_decorations(ui);
    build_first_hints(ui, *menu.lang);  // under the panel, which is drawn later
    build_panel(ui, menu);
    build_promotions(ui, menu);
    build_settings_button(ui, menu);  // over the panel, so it can shut it again
    // Last, so they are drawn over everything and take the presses first.
    build_reset_popups(ui, *menu.lang);
    build_credits_popup(ui, *menu.lang);
    // Has to follow build_promotions, which sets the promotion dereferenced here.
    build_won_banner(ui, *menu.lang, *menu.promotion);
    // The bow's help is built with the unlock panel, before the menu.
    for (auto& [name, text] : game.labels)
        if (name == "BowTutText") menu.lang->BowTutText = text;
}
