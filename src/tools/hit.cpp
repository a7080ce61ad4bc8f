/*
 * Decides whether a swing lands on a mob and plays a random hit clip below the kill threshold.
 * Kill shares the gate and takes the counts from the threshold up.
 */
#include "tools/hit.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/scene/scene_object.h"

bool hits_a_mob_now(const _ToolType* tool) {
    toolr active = GameManager::Required().ActiveTool;
    // Matching the active tool is not enough: a handler on another tool fails here even with a mob
    // active.
    return tool && active == tool->iTool && active == toolr::sword &&
           ModifierManager::Required().ActieveHead != headr::nothing;
}

// The counter does not include this swing yet: the game manager adds it after every handler ran.
void Hit::On_Shake(qs::Behaviour&, const qs::EventArgs&) {
    if (!hits_a_mob_now(toolType)) return;
    if (GameManager::Required().BlockData.NumberOfMines() < ModifierManager::Required().HitsToKill) PlayHitSound();
}

void Hit::PlayHitSound() {
    AudioManager& audio = AudioManager::Required();
    const AudioManager::Clips* hits = audio.GetHitSounds(ModifierManager::Required().ActieveHead);
    // Kill falls back on this too, so a mob with neither death nor hit clips dies silently.
    if (hits && !hits->empty()) audio.Play(audio.random_element(*hits), Chanel::Dig, true, 0);
}
