/*
 * Gates a swing by tool and mob, then by the mine counter, and plays a random dig clip. Pop tests
 * the same counter with >=, so a swing that passes the shared gate belongs to one of the two.
 */
#include "tools/dig.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/scene/scene_object.h"

bool mines_a_block_now(const _ToolType* tool) {
    return tool && GameManager::Required().ActiveTool == tool->iTool && ModifierManager::Required().ActieveHead == headr::nothing;
}

// The counter does not include this swing yet: the game manager adds it after every handler ran.
void Dig::On_Shake(qs::Behaviour&, const qs::EventArgs&) {
    if (!mines_a_block_now(toolType)) return;
    // With a threshold of 3, counts 0, 1 and 2 sound here and 3 is left to Pop.
    if (GameManager::Required().BlockData.NumberOfMines() < ModifierManager::Required().MinesToPop()) PlayDigSound();
}

void Dig::PlayDigSound() {
    AudioManager& audio = AudioManager::Required();
    const AudioManager::Clips* digs = audio.GetDigSounds(ModifierManager::Required().ActieveBlock);
    // A block with no dig clips swings silently.
    if (digs && !digs->empty()) audio.Play(audio.random_element(*digs), Chanel::Dig, true, 0);
}
