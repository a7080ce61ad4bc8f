#include "scene/presentation/tool_display.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/rotate_point.h"
#include "core/tool_type.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/easing.h"
#include "scene/presentation/swing_motion.h"
#include "scene/presentation/target_display.h"

namespace {
constexpr float swing_pulse_strength = 0.35f;
constexpr float swing_pulse_seconds = 0.03f;
constexpr const char* trembling = "bowShake";  // the drawn bow's own shake of its picture
constexpr float settle_seconds = 0.1f;          // a swing's last pose is shown a few frames on
constexpr float same_shake_seconds = 0.05f;
constexpr float present_lift = 0.55f, present_grow = 0.3f;  // at the top of the rise: world units up, of its size

// 0 at rest to 1 at the top of the rise: up with a little overshoot, held, then down into the hand.
float present_height(float t) {
    constexpr float up = 0.35f, down = 0.45f;
    if (t < 0 || t > ToolDisplay::present_seconds) return 0;
    if (t < up) return qs::ease(qs::Ease::BackOut, t / up);
    const float left = ToolDisplay::present_seconds - t;
    if (left < down) {
        const float d = left / down;
        return d * d * (3 - 2 * d);
    }
    return 1;
}

// Degrees laid on the tool in front: a quick shake either way, dying out.
float twitch_degrees(float t) {
    if (t < 0 || t > ToolDisplay::twitch_seconds) return 0;
    const float left = 1 - t / ToolDisplay::twitch_seconds;
    return 6 * left * std::sin(t / ToolDisplay::twitch_seconds * 3 * 6.2831853f);
}
}  // namespace

// Within a swing's first frames the shake is the same one the swing answered (a real shake crosses
// the threshold over a few readings): the swing itself is the answer.
void ToolDisplay::twitch() {
    if (swing_t_ >= same_shake_seconds) twitch_t_ = 0;
}

void ToolDisplay::present(toolr tool) {
    presented_ = tool;
    present_t_ = 0;
}

void ToolDisplay::on_enable() {
    GameManager::Shaked.add(this, [this](qs::Behaviour&, const qs::EventArgs&) {
        swing_t_ = 0;
        if (qs::Haptics* haptics = services().haptics) haptics->pulse(swing_pulse_strength, swing_pulse_seconds);
    });
    GameManager::too_early.add(this, [this] { twitch(); });
}
void ToolDisplay::on_disable() { stop_listening(); }
void ToolDisplay::on_destroy() { stop_listening(); }

void ToolDisplay::stop_listening() {
    GameManager::Shaked.remove(this);
    GameManager::too_early.remove(this);
}

void ToolDisplay::on_start() {
    for (_ToolType* tool : scene().find_all<_ToolType>()) {
        qs::SceneObject* picture = tool->object().find_child("tool");
        qs::SpriteRenderer* renderer = picture ? picture->get<qs::SpriteRenderer>() : nullptr;
        if (renderer) tools_.push_back({tool, &picture->transform(), renderer, PrefKeys::unlocked(tool->iTool)});
    }
    if (auto pivot = scene().find_first<RotatePoint>()) pivot_ = &pivot->object().transform();
    start_routine("follow", follow());
}

qs::Routine ToolDisplay::follow() {
    for (;;) {
        co_await qs::end_of_frame();
        GameManager* game = GameManager::I();
        if (!game || !game->mainCameraT || !pivot_) continue;
        if (!target || !target->holding()) swing_t_ += float(scene().frame_time());
        present_t_ += float(scene().frame_time());
        twitch_t_ += float(scene().frame_time());
        if (still(*game->mainCameraT)) continue;
        for (Shown& shown : tools_) show(shown, *game->mainCameraT, pivot_->position());
    }
}

// Whether nothing the pictures follow has changed since they were last shown: no swing or tremble
// running or just ended, the camera and the ring where they were, no picture moved by its tool (the
// bow puts its own back at rest after a shot), no lock changed. One tool's lock
// is read a frame, round the ring, so an unlock or a reset shows within a few frames.
bool ToolDisplay::still(const qs::Transform& camera) {
    const bool trembling_now = scene().tweens().running(trembling);
    bool unchanged = swing_t_ > swing_motion::seconds + settle_seconds &&
                     present_t_ > present_seconds + settle_seconds && twitch_t_ > twitch_seconds + settle_seconds &&
                     !trembling_now && !trembled_ &&
                     camera.position() == last_eye_ && camera.rotation() == last_turn_;
    trembled_ = trembling_now;
    last_eye_ = camera.position();
    last_turn_ = camera.rotation();
    if (!tools_.empty()) {
        Shown& checked = tools_[next_check_++ % tools_.size()];
        const bool locked = checked.tool->iTool != toolr::pickaxe && services().prefs &&
                            services().prefs->get_int(checked.unlocked_key, 0) != 1;
        unchanged = unchanged && locked == checked.locked;
        checked.locked = locked;
    }
    for (Shown& shown : tools_) {
        const qs::Vec3 at = shown.tool->object().transform().position();
        unchanged = unchanged && at == shown.last_at && shown.picture->position() == shown.placed;
        shown.last_at = at;
    }
    return unchanged;
}

void ToolDisplay::show(Shown& shown, const qs::Transform& camera, qs::Vec3 pivot) {
    const qs::Quat to_view = glm::inverse(camera.rotation());
    const qs::Vec3 eye = camera.position();
    const qs::Vec3 at = to_view * (shown.tool->object().transform().position() - eye);
    const qs::Vec3 from_pivot = at - to_view * (pivot - eye);
    // The tool's angle round the ring from the front: 0 in front, +-45 degrees for the neighbours.
    const float degrees = glm::degrees(std::atan2(from_pivot.x, -from_pivot.z));
    const float front = std::max(0.0f, 1 - std::abs(degrees) / 45);
    const float side = std::sin(glm::radians(degrees)) / std::sin(glm::radians(45.0f));

    SwingPose pose = front > 0.99f ? swing_pose(swing_t_) : SwingPose{};
    if (front > 0.99f) pose.angle += twitch_degrees(twitch_t_);
    qs::Vec3 seen(beside.x * side + held_at.x * front, beside.y * (1 - front) + held_at.y * front, at.z);
    seen += pose.offset;
    const bool presented = shown.tool->iTool == presented_ && present_t_ <= present_seconds;
    const float rise = presented ? present_height(present_t_) : 0;
    if (presented) shown.locked = false;  // the round of lock checks may not have come to it yet
    seen.y += present_lift * rise;
    if (!scene().tweens().running(trembling)) shown.picture->set_position(eye + camera.rotation() * seen);
    shown.picture->set_local_scale(qs::Vec3(picture_scale * shown_size * (1 + present_grow * rise)));
    const qs::Quat unturned = shown.picture->local_rotation() * glm::angleAxis(glm::radians(-shown.turned), qs::Vec3(0, 0, 1));
    shown.turned = pose.angle;
    shown.picture->set_local_rotation(unturned * glm::angleAxis(glm::radians(shown.turned), qs::Vec3(0, 0, 1)));
    shown.placed = shown.picture->position();

    const bool locked = shown.locked;
    const float light = 0.7f + 0.3f * front;
    qs::Color tint = locked ? locked_tint : qs::Color{};
    tint.r *= light;
    tint.g *= light;
    tint.b *= light;
    tint.a = std::clamp((75 - std::abs(degrees)) / 30, 0.0f, 1.0f);
    shown.renderer->color = tint;
}
