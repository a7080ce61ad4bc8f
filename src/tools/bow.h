// The bow: drawn by a long press through three strengths, it shoots an arrow on release. The hit
// lands 0.8 s after the release with a hit or death sound and one swing on the mine counter, so
// arrows kill mobs by the sword's rule. While drawn it holds the carousel's lock.
#pragma once

#include <vector>

#include "audio/audio_manager.h"
#include "core/enums.h"
#include "platform/events/event.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace qs {
class SceneObject;
class SpriteRenderer;
}  // namespace qs

class bow : public qs::Behaviour {
public:
    qs::SceneObject* Arrow = nullptr;  // the template every shot clones; it carries a sprite renderer
    qs::AudioClip* ShootSound = nullptr;
    BowState bowState = BowState::Idle;
    const qs::Sprite* ArrowSprite = nullptr;
    qs::SpriteRenderer* BowSR = nullptr;
    std::vector<const qs::Sprite*> BowSprites;  // at rest, the three draw stages, the arrow

    // For those who watch the bow (the runner's events): a shot with its draw and flight time, and
    // the swing its hit adds.
    static inline qs::Event<BowState, float> arrow_shot;
    static inline qs::Event<> hit_landed;

    float arrowSpeed() const;             // the flight time of the current draw, in seconds
    qs::Vec3 arrowSpawnPoint() const;     // where the current draw's arrow starts, in the world

    void On_LongTapStart(const qs::Gesture& gesture);
    void On_LongTapEnd(const qs::Gesture& gesture);
    qs::Routine BowAnimation();
    void ShootArrow();
    bool SpawnArrow(qs::Vec3& destinationPoint, qs::SceneObject*& arrow);
    void MoveArrow(qs::SceneObject& arrow, qs::Vec3 destinationPoint);
    qs::Routine PlaySound();
    void Reset();
    void UnsubscribeEvent();

protected:
    void on_enable() override;
    void on_start() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    bool can_draw() const;
    void show(std::size_t sprite);
    static const AudioManager::Clips* impact_sounds(AudioManager& audio);

    // Set from a draw this bow started to its release: a press refused while the ring turned must not
    // release the carousel's lock mid-turn.
    bool drawing_ = false;
    qs::Vec3 rest_position_{0, 0, 0};  // local; the trembling is put back from here
};
