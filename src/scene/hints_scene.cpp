/*
 * Lays out the first run's hints under the game manager's Tutorial object, each text on a plate.
 * Every line is also stored in a field of Lang, and the main plate carries a FirstHint behaviour
 * that is handed its two lines, its phone picture and the phone's frames.
 */
#include "scene/hints_scene.h"

#include <string>

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"
#include "scene/layout.h"
#include "scene/presentation/first_hint.h"
#include "ui/lang.h"

namespace {

using namespace layout::tutorial;

qs::UiText& hint_line(InterfaceBuilder& ui, qs::SceneObject& plate, const char* name, std::string text) {
    qs::UiText& line = ui.label(name, &plate, {0, 0, 0}, line_width, line_height, std::move(text), font);
    line.color = text_color;
    return line;
}

qs::SceneObject& plate(InterfaceBuilder& ui, qs::SceneObject& tutorial, const char* name, float y) {
    return ui.panel(name, &tutorial, {0, y, 0}, plate_width, plate_height, plate_color).object();
}

}  // namespace

// Needs the game manager and its Tutorial object, so it can run only after the managers are built.
void build_first_hints(InterfaceBuilder& ui, Lang& lang) {
    qs::SceneObject& tutorial = *ui.game.game->Tutorial;
    tutorial.transform().set_position(centre);
    lang.Swipe_to_change_tools =
        &hint_line(ui, plate(ui, tutorial, "SwipeHint", -line_gap), "Swipe_to_change_tools", "Swipe to change tools");
    lang.Make_sure_your_volume =
        &hint_line(ui, plate(ui, tutorial, "VolumeHint", 0), "Make_sure_your_volume", "Make sure your volume is up");

    // With y down, the plates centre at 147, 235 and 347; this one spans 285 to 409, clear of the
    // one above, which ends at 271.
    qs::UiImage& shake = ui.panel("ShakeHint", &tutorial, main_at, main_plate_width, main_plate_height, plate_color);
    auto& hint = ui.scene.add<FirstHint>(shake.object());
    hint.plate = &shake;
    // Lang and the hint share one label here, not two copies. Both lines sit at the plate's
    // centre, so they overlap if shown together.
    hint.shake_line = lang.Shake_your_phone = &hint_line(ui, shake.object(), "Shake_your_phone", "Shake your phone");
    hint.tap_line = lang.Tap_the_block = &hint_line(ui, shake.object(), "Tap_the_block", "Tap the block");
    hint.phone = &ui.image("ShakenPhone", &shake.object(), phone_offset, phone_size, phone_size, "hint_phone_1");
    hint.phone->scenery = true;
    for (std::size_t n = 0; n < hint.phone_frames.size(); ++n)
        hint.phone_frames[n] = ui.picture("hint_phone_" + std::to_string(n + 1));
}
