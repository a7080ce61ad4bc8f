/*
 * Switches the hint between its layouts and animates the phone while the main shake hint is up. A
 * swing event only sets a flag; the next update reads it together with the tap-to-mine setting and
 * lays the hint out again if either changed. The flag is never cleared here, so the main hint does
 * not return once a swing was seen.
 */
#include "scene/presentation/first_hint.h"

#include <cmath>

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "scene/layout.h"

using namespace layout::tutorial;

void FirstHint::on_enable() {
    GameManager::Shaked.add(this, [this](qs::Behaviour&, const qs::EventArgs&) { swung_ = true; });
}
void FirstHint::on_disable() { GameManager::Shaked.remove(this); }
void FirstHint::on_destroy() { GameManager::Shaked.remove(this); }

void FirstHint::on_update() {
    const GameManager* game = GameManager::I();
    const bool tapping = game && game->click_mining();
    // Comes before the early return, so the change to the small layout still happens after the
    // first swing.
    lay_out(!swung_, tapping);
    if (swung_ || tapping || !phone) return;
    since_ += float(scene().frame_time());
    // The whole part of time times rate counts frames, and the remainder wraps it: a product of
    // 5.5 gives 5, then frame 1 of the four.
    const std::size_t frame = std::size_t(since_ * phone_frames_a_second) % phone_frames.size();
    phone->sprite = phone_frames[frame];
    // The phone swings the way its frame leans: left, back, right, back.
    const float lean = frame == 0 ? -1.0f : frame == 2 ? 1.0f : 0.0f;
    phone->object().transform().set_local_position(phone_offset + qs::Vec3(lean * phone_sway, 0, 0));
}

void FirstHint::lay_out(bool main, bool tapping) {
    // The main hint adds 1 and tapping adds 2, giving 0 to 3, so the starting -1 matches none and
    // the first call lays out. If a part is still unset, nothing is recorded and the next update
    // tries again.
    const int layout = int(main) | int(tapping) << 1;
    if (layout == laid_out_ || !plate || !shake_line || !tap_line) return;
    laid_out_ = layout;
    plate->object().transform().set_local_position(main ? main_at : qs::Vec3(0, line_gap, 0));
    qs::UiRect* rect = plate->object().get_drawn<qs::UiRect>();
    rect->width = main ? main_plate_width : plate_width;
    rect->height = main ? main_plate_height : plate_height;
    shake_line->object().set_active(!tapping);
    tap_line->object().set_active(tapping);
    const bool with_phone = main && !tapping && phone;
    for (qs::UiText* line : {shake_line, tap_line}) {
        line->font_size = main ? main_font : font;
        line->object().transform().set_local_position(with_phone ? main_text_offset : qs::Vec3(0, 0, 0));
        line->object().get_drawn<qs::UiRect>()->height = main ? main_plate_height : line_height;
    }
    if (phone) phone->object().set_active(with_phone);
}
