#include "core/block_data.h"

#include "modifiers/modifier_manager.h"

namespace {
void collect(BlockData& data, ModifierManager& modifiers) {
    data.numberOfMines = 0;
    modifiers.IncrementModifierCount();
    modifiers.SetModifierCount();
}
}  // namespace

void BlockData::NumberOfMines(int32_t value) {
    numberOfMines = value;
    ModifierManager& modifiers = ModifierManager::Required();
    // A mob counts only its hits to kill; a block only its swings to pop. Both strictly greater, so a
    // threshold of N collects on the swing that makes N + 1, and -1 collects on any write.
    if (modifiers.ActieveHead != headr::nothing) {
        if (numberOfMines > modifiers.HitsToKill) collect(*this, modifiers);
        return;
    }
    if (numberOfMines > modifiers.MinesToPop()) collect(*this, modifiers);
}
