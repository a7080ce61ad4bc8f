#include "scene/presentation/target_display.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui_text.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "progression/uneed.h"
#include "scene/presentation/swing_motion.h"

namespace {

constexpr float flash_seconds = 0.12f;
constexpr float place_seconds = 0.25f;
constexpr float punch_seconds = 0.2f;
constexpr qs::Color mob_red{1, 0.3f, 0.3f, 1};
constexpr qs::Color locked_grey{0.32f, 0.32f, 0.36f, 1};
constexpr float break_pulse_strength = 1;
constexpr float break_pulse_seconds = 0.12f;

// A struck surface's answer: a quick spring that dies away, 1 at the impact.
float spring(float t) { return std::exp(-t * 16) * std::cos(t * 48); }

// Grows past its size and settles on it: a block put down.
float pop_in(float u) {
    // Shifted to -1..0, the curve starts at scale 0, peaks near 1.15 a little past halfway and
    // ends at exactly 1.
    u = std::clamp(u, 0.0f, 1.0f) - 1;
    constexpr float s = 2.2f;
    return 1 + u * u * ((s + 1) * u + s);
}

}  // namespace

void TargetDisplay::on_enable() {
    GameManager::Shaked.add(this, [this](qs::Behaviour&, const qs::EventArgs&) {
        swung_ = true;
        impact_in_ = swing_motion::impact_seconds;
        // A place swing puts a block down when there is one to spend, counted before it is spent.
        ModifierManager* modifiers = ModifierManager::I();
        place_pop_ = GameManager::Required().ActiveTool == toolr::place && modifiers && services().prefs &&
                     services().prefs->get_int(enum_name(modifiers->ActieveBlock), 0) >= 1;
    });
}
void TargetDisplay::on_disable() { GameManager::Shaked.remove(this); }
void TargetDisplay::on_destroy() { GameManager::Shaked.remove(this); }

void TargetDisplay::on_start() {
    if (qs::Resources* resources = services().resources) {
        for (const qs::Sprite* sprite : resources->load_all_sprites("fx")) {
            if (sprite->name.starts_with("crack_")) crack_stages_.push_back(sprite);
            if (sprite->name == "puff") puff_ = sprite;
            if (sprite->name == "flash" && flash) flash->sprite = sprite;
            for (int block = 0; block < enum_count<blockr>(); ++block) {
                std::string_view name = enum_name(blockr(block));
                std::string_view rest = std::string_view(sprite->name);
                // What follows the block's name must be exactly an underscore and a digit from 0
                // to 2, so a longer name sharing the prefix is not taken for this block. A tail of
                // _1 fills slot 1.
                if (!rest.starts_with("bit_") || !rest.substr(4).starts_with(name)) continue;
                rest = rest.substr(4 + name.size());
                if (rest.size() == 2 && rest[0] == '_' && rest[1] >= '0' && rest[1] < '3')
                    bits_[std::size_t(block)][std::size_t(rest[1] - '0')] = sprite;
            }
        }
        for (const qs::Sprite* sprite : resources->load_all_sprites("ui"))
            if (sprite->name == "lock" && lock) lock->sprite = sprite;
    }
    // Position in this list is the crack stage, so names must sort as text in order of damage:
    // crack_10 would come before crack_2.
    std::sort(crack_stages_.begin(), crack_stages_.end(),
              [](const qs::Sprite* a, const qs::Sprite* b) { return a->name < b->name; });
    // Taken before any motion touches the target. react starts from this scale each frame, so
    // squashes never add up.
    if (target) base_scale_ = target->object().transform().local_scale();
    debris_.hold(pieces);
    unlock_ = scene().find_first<uneed>().get();
    start_routine("follow", follow());
}

qs::Routine TargetDisplay::follow() {
    for (;;) {
        co_await qs::end_of_frame();
        refresh(float(scene().frame_time()));
    }
}

void TargetDisplay::refresh(float seconds) {
    GameManager& game = GameManager::Required();
    ModifierManager& modifiers = ModifierManager::Required();
    const bool mob = modifiers.ActieveHead != headr::nothing;
    const bool locked = unlock_ && unlock_->uneedobject && unlock_->uneedobject->active_self();
    if (target) {
        target->sprite = mob ? modifiers.HeadSpriteData.GetHeadSprite(modifiers.ActieveHead)
                             : modifiers.BlockSpriteData.GetBlockSprite(modifiers.ActieveBlock);
    }

    // A unit collected shows as its count rising under the same key; a block placed as it falling.
    std::string_view key = modifiers.current_key();
    int count = services().prefs->get_int(key, 0);
    // Flint and steel collects on every strike: its block stays, burning, and only flashes.
    if (key == watched_key_ && count > watched_count_ && game.ActiveTool != toolr::flintSteel) {
        break_in_ = swung_ ? swing_motion::impact_seconds : 0;  // a swing's break lands with its blow
        break_mob_ = mob;
    }
    watched_key_ = key;
    watched_count_ = count;
    swung_ = false;
    if (tap_frame && tap_frame->active_self() == locked) tap_frame->set_active(!locked);

    // The hit-stop holds every motion of the hit (never the game) for a few frames.
    const bool held = hit_stop_left_ > 0;
    if (held) --hit_stop_left_;
    const float moving = held ? 0 : seconds;
    if (impact_in_ >= 0 && (impact_in_ -= seconds) < 0) {
        since_hit_ = 0;
        hit_mob_ = mob;
        if (place_pop_) since_place_ = 0;
    }
    if (break_in_ >= 0 && (break_in_ -= seconds) < 0) broke(break_mob_);
    since_hit_ += moving;
    since_place_ += moving;

    react(mob, locked);
    show_cracks(locked || mob ? 0 : game.BlockData.numberOfMines, modifiers.MinesToPop());
    punch_camera(seconds);
    if (game.mainCameraT && target)
        debris_.update(moving, target->object().transform().position(), game.mainCameraT->rotation());
}

void TargetDisplay::react(bool mob, bool locked) {
    if (!target) return;
    const float struck = since_hit_ < 1 ? spring(since_hit_) : 0;
    const float lit = std::max(0.0f, 1 - since_hit_ / flash_seconds);
    const bool red = hit_mob_ && mob && lit > 0;

    // A block squashes and shakes under the blow; a head is knocked back and tilts away.
    qs::Vec3 scale = base_scale_;
    qs::Vec3 offset(0, 0, 0);
    float recoil = 0;
    if (mob) {
        recoil = std::max(0.0f, struck);
        offset.z = 0.9f * recoil;
    } else {
        scale.x *= 1 + 0.06f * struck;
        scale.y *= 1 - 0.06f * struck;
        offset.x = 0.12f * std::exp(-since_hit_ * 14) * std::sin(since_hit_ * 90);
    }
    if (since_place_ < place_seconds) scale *= pop_in(since_place_ / place_seconds);
    target->object().transform().set_local_scale(scale);
    face_camera(recoil);
    if (GameManager::Required().mainCameraT)
        target->object().transform().set_local_position(GameManager::Required().mainCameraT->rotation() * offset);

    target->color = locked ? locked_grey : red ? mob_red : qs::Color{};
    if (flash) flash->color = red ? qs::Color{1, 0.2f, 0.2f, 0.45f * lit} : qs::Color{1, 1, 1, locked ? 0 : 0.5f * lit};
    if (lock) lock->color.a = locked ? 1 : 0;
}

void TargetDisplay::broke(bool mob) {
    ++breaks_;
    hit_stop_left_ = hit_stop_frames;
    since_punch_ = 0;
    if (qs::Haptics* haptics = services().haptics) haptics->pulse(break_pulse_strength, break_pulse_seconds);
    if (mob) {
        const qs::Sprite* puffs[] = {puff_};
        if (puff_) debris_.burst(puffs, 8, {0, 0, 0}, 1.6f, {.speed = 3, .lift = 1.5f, .gravity = -2, .seconds = 0.6f,
                                                               .spin = 90, .grow = 1.2f, .size = 2.2f});
        return;
    }
    const blockr block = ModifierManager::Required().ActieveBlock;
    if (!is_declared(block)) return;
    const auto& bits = bits_[std::size_t(block)];
    if (bits[0]) debris_.burst(bits, 16, {0, 0, 0}, 2.4f, {.speed = 9, .lift = 6, .size = 2.4f});
    since_place_ = 0;  // the next block of the kind pops in where the broken one stood
}

void TargetDisplay::punch_camera(float seconds) {
    GameManager& game = GameManager::Required();
    if (!game.mainCameraT) return;
    qs::Transform& camera = *game.mainCameraT;
    since_punch_ += seconds;
    const float left = std::max(0.0f, 1 - since_punch_ / punch_seconds);
    const qs::Vec3 now = camera.forward() * (punch * left * left);
    // Along its own line of sight: the camera's direction, which the game reads, never changes. The
    // backdrop, forty units off, goes along: the punch would zoom it by at most 1.3 % (a texel at the
    // window's edges, for a frame or two, under the flying bits), and drawing it again would cost the
    // whole window in every frame of the punch.
    camera.set_position(camera.position() - punched_ + now);
    if (backdrop) backdrop->set_position(backdrop->position() - punched_ + now);
    punched_ = now;
}

void TargetDisplay::face_camera(float recoil) {
    GameManager& game = GameManager::Required();
    if (!game.mainCameraT || !target) return;
    const qs::Quat tilt = glm::angleAxis(glm::radians(-14 * recoil), qs::Vec3(1, 0, 0));
    target->object().transform().set_rotation(game.mainCameraT->rotation() * tilt);
}

void TargetDisplay::show_cracks(int swings, int threshold) {
    if (!cracks) return;
    // The swing that passes the threshold collects: the last stage shows on the swing before it.
    int stages = int(crack_stages_.size());
    // Also keeps a zero threshold out of the division below.
    if (threshold <= 0 || swings <= 0 || stages == 0) {
        cracks->sprite = nullptr;
        return;
    }
    // Division rounded up, so the first swing already shows a crack. With 4 stages and a threshold
    // of 3, swings 1, 2 and 3 give stages 2, 3 and 4; min holds the last stage beyond that.
    int stage = std::min(stages, (swings * stages + threshold - 1) / threshold);
    cracks->sprite = crack_stages_[std::size_t(stage - 1)];
}
