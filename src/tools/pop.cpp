#include "tools/pop.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/scene/scene_object.h"
#include "tools/dig.h"

// The counter reaching the threshold means this swing breaks the block: the sound and the
// collected unit fall on the same swing.
void Pop::On_Shake(qs::Behaviour&, const qs::EventArgs&) {
    if (!mines_a_block_now(toolType)) return;
    if (GameManager::Required().BlockData.NumberOfMines() >= ModifierManager::Required().MinesToPop()) PlayPopSound();
}

void Pop::PlayPopSound() {
    AudioManager& audio = AudioManager::Required();
    blockr block = ModifierManager::Required().ActieveBlock;
    const AudioManager::Clips* pops = audio.GetPopSounds(block);
    if (pops && !pops->empty()) return audio.Play(audio.random_element(*pops), Chanel::Pop, true, 0);
    const AudioManager::Clips* digs = audio.GetDigSounds(block);
    if (digs && !digs->empty()) audio.Play(audio.random_element(*digs), Chanel::Dig, true, 0);
}
