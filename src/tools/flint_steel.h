// Flint and steel sets the block in front on fire: every strike sounds, collects one unit (it sets
// the swing threshold to -1) and lights one more fire, a looping crackle under the container and an
// animated flame in a free slot over the block, up to five crackles and as many flames as slots.
// Every end of a carousel turn puts all fires out.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/events/event.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace qs {
class SceneObject;
class SpriteRenderer;
}  // namespace qs

class IRotatePoint;

class flintSteel : public qs::Behaviour {
public:
    qs::SceneObject* FireSoundsContainer = nullptr;  // everything under it goes when the fires go out
    std::vector<const qs::Sprite*> FireSprites;      // the flame's frames; sorted before the first frame
    std::vector<qs::SpriteRenderer*> fireSR;         // the flame slots
    static constexpr int32_t MaxNumerOfFiresSound = 5;

    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& eventArgs);
    void OnFinishRotate(qs::Behaviour& sender, const qs::EventArgs& e);
    void CreateFire(qs::AudioClip* Sound);
    void CreateFireAudio(qs::AudioClip* popSound);
    void CreateFireBG();
    qs::Routine FireAnim(qs::SpriteRenderer& sr);
    void RemoveAllFires();
    void PopulateAvaibleSRList();
    void SortFireSR();
    void UnsubscribeEvent();

    int32_t fires_lit() const { return numberOfFires; }  // strikes since the fires last went out

protected:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    int32_t MaxNumerOfFires = 0;
    int32_t numberOfFires = 0;
    bool fire = false;
    std::vector<int32_t> AvaibleSr;
    IRotatePoint* subscribed_pivot_ = nullptr;
};
