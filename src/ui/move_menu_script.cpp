/*
 * Slides the panel between two local positions and keeps the game's menu state in step. A press
 * reads the direction from left and changes the menu flag and mining hold at once, while left
 * itself flips when the tween completes. The handle's blinking runs as a separate routine beside
 * the slide.
 */
#include "ui/move_menu_script.h"

#include <cstdio>

#include "core/game_manager.h"
#include "platform/render/color_byte.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"
#include "platform/tween/tweens.h"
#include "ui/ping_pong.h"

namespace {
constexpr float slide_seconds = 0.5f;
constexpr float handle_red = 124 / 255.0f, handle_green = 93 / 255.0f, handle_blue = 38 / 255.0f;
}  // namespace

// Only x is taken from the scene; the shut position has y and z at 0.
void MoveMenuScript::on_create() { from = qs::Vec3(object().transform().local_position().x, 0, 0); }

void MoveMenuScript::on_update() {
    if (!log) return;
    qs::Vec3 at = object().transform().local_position();
    char line[96];
    std::snprintf(line, sizeof line, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    qs::log_info(line);
}

void MoveMenuScript::MenuMoving() {
    if (SettingsTut && SettingsTut->active_in_hierarchy()) {
        SettingsTut->set_active(false);
        start_routine("Blikaj", Blikaj(4));
    }
    GameManager& game = GameManager::Required();
    if (left) {
        slide_to(to);
        game.MenuOpen = true;
        if (game.click_mining()) game.mining.hold(MiningHold::settings_menu);
    } else {
        slide_to(from);
        game.MenuOpen = false;
        // Released whatever the mode, so leaving tap-to-mine while the panel is open does not keep
        // mining held.
        game.mining.release(MiningHold::settings_menu);
    }
}

void MoveMenuScript::slide_to(qs::Vec3 position) {
    qs::TweenSpec slide = qs::move_to(object().transform(), position, slide_seconds);
    // Both end positions are local to the parent, so the tween must be too.
    slide.local = true;
    slide.ease = qs::Ease::CubicOut;
    slide.on_complete = [this] { somright(); };
    scene().tweens().start(std::move(slide));
}

void MoveMenuScript::somright() { left = !left; }

qs::Routine MoveMenuScript::Blikaj(float time) {
    while (time > 0) {
        time -= float(scene().frame_time());
        // At 600 steps a second, one fade up to 255 and back takes 510 / 600 = 0.85 seconds.
        float alpha = qs::color_byte(ping_pong(float(scene().time()) * 600, 255));
        if (handle) handle->color = qs::Color{handle_red, handle_green, handle_blue, alpha / 255.0f};
        co_await qs::next_frame();
    }
    // The loop can stop at any alpha, so the handle is put back to fully opaque.
    if (handle) handle->color = qs::Color{handle_red, handle_green, handle_blue, 1};
}
