#include "scene/presentation/target_display.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace {
constexpr float fragment_flight = 0.8f;  // in the block's own size: how far a fragment flies out
constexpr float fragment_drop = 0.5f;    // and how far it falls meanwhile
}

void TargetDisplay::on_start() {
    if (services().resources) crack_stages_ = services().resources->load_all_sprites("fx");
    std::erase_if(crack_stages_, [](const qs::Sprite* sprite) { return !sprite->name.starts_with("crack_"); });
    std::sort(crack_stages_.begin(), crack_stages_.end(),
              [](const qs::Sprite* a, const qs::Sprite* b) { return a->name < b->name; });
    for (qs::SpriteRenderer* fragment : fragments)
        if (fragment) fragment->object().set_active(false);
}

void TargetDisplay::on_update() {
    GameManager& game = *GameManager::I();
    ModifierManager& modifiers = *ModifierManager::I();
    bool mob = modifiers.ActieveHead != headr::nothing;
    if (target) {
        target->sprite = mob ? modifiers.HeadSpriteData.GetHeadSprite(modifiers.ActieveHead)
                             : modifiers.BlockSpriteData.GetBlockSprite(modifiers.ActieveBlock);
    }
    face_camera();
    show_cracks(game.BlockData.numberOfMines, mob ? modifiers.HitsToKill : modifiers.MinesToPop());

    // A unit collected shows as its count rising under the same key.
    std::string_view key = modifiers.current_key();
    int count = services().prefs->get_int(key, 0);
    if (key == watched_key_ && count > watched_count_) burst();
    watched_key_ = key;
    watched_count_ = count;

    if (burst_left_ > 0) {
        burst_left_ -= float(scene().frame_time());
        float progress = 1 - std::max(0.0f, burst_left_) / fragment_seconds;
        for (std::size_t i = 0; i < fragments.size(); ++i) {
            if (!fragments[i]) continue;
            float angle = float(i) * 6.2831853f / float(fragments.size());
            float out = fragment_flight * (1 - (1 - progress) * (1 - progress));
            fragments[i]->sprite = target ? target->sprite : nullptr;
            fragments[i]->object().transform().set_local_position(
                qs::Vec3(std::cos(angle) * out, std::sin(angle) * out - progress * progress * fragment_drop, -0.2f));
            if (burst_left_ <= 0) fragments[i]->object().set_active(false);
        }
    }
}

void TargetDisplay::face_camera() {
    GameManager& game = *GameManager::I();
    if (!game.mainCameraT || !target) return;
    target->object().transform().set_rotation(game.mainCameraT->rotation());
}

void TargetDisplay::show_cracks(int swings, int threshold) {
    if (!cracks) return;
    // The swing that passes the threshold collects: the last stage shows on the swing before it.
    int stages = int(crack_stages_.size());
    if (threshold <= 0 || swings <= 0 || stages == 0) {
        cracks->sprite = nullptr;
        return;
    }
    int stage = std::min(stages, (swings * stages + threshold - 1) / threshold);
    cracks->sprite = crack_stages_[std::size_t(stage - 1)];
}

void TargetDisplay::burst() {
    burst_left_ = fragment_seconds;
    for (qs::SpriteRenderer* fragment : fragments)
        if (fragment) fragment->object().set_active(true);
}
