#include "tools/flint_steel.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/random/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

void flintSteel::on_create() { AvaibleSr.reserve(fireSR.size()); }

void flintSteel::on_enable() {
    GameManager::Shaked.add(this, [this](qs::Behaviour& sender, const qs::EventArgs& e) { On_Shake(sender, e); });
    GameManager* game = GameManager::I();
    subscribed_pivot_ = game ? game->rotatePointData.RotatePoint : nullptr;
    if (subscribed_pivot_)
        subscribed_pivot_->add_OnFinishRotate(this, [this](qs::Behaviour& sender, const qs::EventArgs& e) {
            OnFinishRotate(sender, e);
        });
}

// While the scene is torn down the manager, and with it the pivot, may be gone already.
void flintSteel::UnsubscribeEvent() {
    GameManager::Shaked.remove(this);
    if (!subscribed_pivot_ || !GameManager::I()) return;
    subscribed_pivot_->remove_OnFinishRotate(this);
    subscribed_pivot_ = nullptr;
}

void flintSteel::on_start() {
    SortFireSR();
    MaxNumerOfFires = int32_t(fireSR.size());
    PopulateAvaibleSRList();
}

// After every handler the game manager adds the swing: over a threshold of -1 it collects a unit
// of the active block on every strike.
void flintSteel::On_Shake(qs::Behaviour&, const qs::EventArgs&) {
    if (GameManager::Required().ActiveTool != toolr::flintSteel) return;
    ModifierManager::Required().MinesToPop(-1);
    ++numberOfFires;
    AudioManager& audio = AudioManager::Required();
    const AudioManager::Clips* strikes = audio.GetDigSounds(blockr::flintsteel);
    const AudioManager::Clips* crackles = audio.GetPopSounds(blockr::flintsteel);
    if (strikes && !strikes->empty()) audio.Play(audio.random_element(*strikes), Chanel::Dig, false, 0);
    CreateFire(crackles && !crackles->empty() ? crackles->front() : nullptr);
}

void flintSteel::OnFinishRotate(qs::Behaviour&, const qs::EventArgs&) { RemoveAllFires(); }

void flintSteel::CreateFire(qs::AudioClip* Sound) {
    fire = true;
    CreateFireAudio(Sound);
    CreateFireBG();
}

// These sources are the fire's own, not the audio manager's channels: they leave the cadence alone.
void flintSteel::CreateFireAudio(qs::AudioClip* popSound) {
    if (numberOfFires > MaxNumerOfFiresSound || !popSound || !FireSoundsContainer) return;
    qs::SceneObject& sound = scene().create("FireSound", FireSoundsContainer);
    qs::AudioSource* source = scene().add<qs::SoundSource>(sound, services().audio).source();
    if (!source) return;
    source->set_loop(true);
    source->set_clip(popSound);
    source->play();
}

void flintSteel::CreateFireBG() {
    if (numberOfFires > MaxNumerOfFires || AvaibleSr.empty()) return;
    int32_t r = services().random->range(0, int(AvaibleSr.size()));
    int32_t slot = AvaibleSr[std::size_t(r)];
    AvaibleSr.erase(AvaibleSr.begin() + r);
    if (qs::SpriteRenderer* sr = fireSR[std::size_t(slot)]) start_routine("FireAnim", FireAnim(*sr));
}

// Frame 0 is the ignition and shows once; the cycle then runs over frames 1 to the last for ever.
qs::Routine flintSteel::FireAnim(qs::SpriteRenderer& sr) {
    float k = services().random->range(1.0f, 3.7f);
    sr.object().transform().set_local_scale(qs::Vec3(k, k, 0));
    for (std::size_t i = 0; i < FireSprites.size(); ++i) {
        sr.sprite = FireSprites[i];
        if (i == FireSprites.size() - 1) i = 0;
        co_await qs::wait_seconds(0.1);
    }
}

void flintSteel::RemoveAllFires() {
    if (!fire) return;
    if (FireSoundsContainer)
        for (qs::SceneObject* sound : FireSoundsContainer->children()) scene().destroy(*sound);
    fire = false;
    numberOfFires = 0;
    stop_all_routines();
    for (qs::SpriteRenderer* sr : fireSR)
        if (sr) sr->sprite = nullptr;
    PopulateAvaibleSRList();
}

void flintSteel::PopulateAvaibleSRList() {
    AvaibleSr.clear();
    for (std::size_t i = 0; i < fireSR.size(); ++i) AvaibleSr.push_back(int32_t(i));
}

// Ordinal order of the names, then reversed: the frames play from the last name to the first.
void flintSteel::SortFireSR() {
    std::sort(FireSprites.begin(), FireSprites.end(),
              [](const qs::Sprite* a, const qs::Sprite* b) { return a->name < b->name; });
    std::reverse(FireSprites.begin(), FireSprites.end());
}
