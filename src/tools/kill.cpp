#include "tools/kill.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/scene/scene_object.h"
#include "tools/hit.h"

// The counter reaching the threshold means this swing kills: the sound and the collected unit fall
// on the same swing.
void Kill::On_Shake(qs::Behaviour&, const qs::EventArgs&) {
    if (!hits_a_mob_now(toolType)) return;
    if (GameManager::Required().BlockData.NumberOfMines() >= ModifierManager::Required().HitsToKill) PlayKillSound();
}

void Kill::PlayKillSound() {
    AudioManager& audio = AudioManager::Required();
    const AudioManager::Clips* deaths = audio.GetDeathSounds(ModifierManager::Required().ActieveHead);
    if (deaths && !deaths->empty()) return audio.Play(audio.random_element(*deaths), Chanel::Pop, true, 0);
    Hit::PlayHitSound();
}
