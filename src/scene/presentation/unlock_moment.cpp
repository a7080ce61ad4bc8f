/*
 * Plays a short show of light, sound and sparkles for a tool announced through
 * uneed::unlocked_afresh. The event handler only stores the tool in waiting_; the follow routine
 * picks it up at the end of a frame, calls begin once, then drives show_light from since_ until
 * both light and sparkles have run out. on_start must have filled pictures_ and sparkle_ before a
 * show can appear.
 */
#include "scene/presentation/unlock_moment.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "core/tool_type.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "progression/uneed.h"
#include "scene/presentation/tool_display.h"

namespace {
constexpr float light_size = 1.1f;  // world scale at its fullest
constexpr float light_behind = 0.08f;  // world units behind the tool, from the camera
constexpr Debris::Burst sparkle_burst{.speed = 1.8f, .lift = 1.2f, .gravity = 2, .seconds = 1.2f, .spin = 0,
                                      .size = 0.2f, .tint = {1, 0.95f, 0.7f, 1}};
}  // namespace

void UnlockMoment::on_enable() {
    // One slot, not a queue: a second unlock arriving while the first still waits replaces it.
    uneed::unlocked_afresh.add(this, [this](toolr tool) { waiting_ = tool; });
}
void UnlockMoment::on_disable() { uneed::unlocked_afresh.remove(this); }
void UnlockMoment::on_destroy() { uneed::unlocked_afresh.remove(this); }

void UnlockMoment::on_start() {
    // A tool with no "tool" child leaves its entry null, and show_light then draws nothing for it.
    for (_ToolType* tool : scene().find_all<_ToolType>())
        if (qs::SceneObject* picture = tool->object().find_child("tool"))
            pictures_[std::size_t(tool->iTool)] = &picture->transform();
    if (qs::Resources* resources = services().resources)
        for (const qs::Sprite* sprite : resources->load_all_sprites("fx")) {
            if (sprite->name == "glow" && light) light->sprite = sprite;
            if (sprite->name == "sparkle") sparkle_ = sprite;
        }
    if (light) light->color.a = 0;
    debris_.hold(sparkles);
    start_routine("follow", follow());
}

// Each frame after the game's own steps, so the light is where the tool was put in this frame.
qs::Routine UnlockMoment::follow() {
    for (;;) {
        co_await qs::end_of_frame();
        const qs::Ads* ads = services().ads;
        // The exchange empties the slot as it reads it, so one unlock begins one show; with no ads
        // service it begins at once.
        if (waiting_ != toolr::nothing && !(ads && ads->interstitial_shown())) begin(std::exchange(waiting_, toolr::nothing));
        // Idle past 1.6 + 1.2 = 2.8 seconds; since_ starts at 1e9, so nothing runs before the
        // first unlock.
        if (since_ > light_seconds + sparkle_burst.seconds) continue;
        const float seconds = float(scene().frame_time());
        since_ += seconds;
        show_light(seconds);
    }
}

void UnlockMoment::begin(toolr tool) {
    shown_ = tool;
    since_ = 0;
    if (tools) tools->present(tool);
    qs::AudioClip* sting = stings[std::size_t(tool)];
    if (voice && sting) {
        voice->set_clip(sting);
        voice->play();
    }
    if (sparkle_) debris_.burst({&sparkle_, 1}, int(sparkles.size()), {0, 0, 0}, 0.4f, sparkle_burst);
}

// The light swells as the tool rises and dims as it settles; the sparkles fly round the tool.
void UnlockMoment::show_light(float seconds) {
    GameManager* game = GameManager::I();
    const qs::Transform* picture = pictures_[std::size_t(shown_)];
    if (!game || !game->mainCameraT || !picture) return;
    const qs::Quat camera = game->mainCameraT->rotation();
    debris_.update(seconds, picture->position(), camera);
    if (!light) return;
    // Held at 1 after 1.6 seconds, which keeps the light dark while the last sparkles finish.
    const float t = std::min(since_ / light_seconds, 1.0f);
    // The peak is at sqrt(t) = 0.5, so t = 0.25: 0.4 seconds to swell, 1.2 to fade.
    const float strength = std::sin(3.14159265f * std::sqrt(t));  // quick up, slow down
    qs::Transform& where = light->object().transform();
    where.set_position(picture->position() + camera * qs::Vec3(0, 0, light_behind));
    where.set_rotation(camera * glm::angleAxis(glm::radians(-40 * since_), qs::Vec3(0, 0, 1)));  // the rays turn slowly
    where.set_local_scale(qs::Vec3(light_size * (0.6f + 0.4f * strength)));
    light->color.a = strength;
}
