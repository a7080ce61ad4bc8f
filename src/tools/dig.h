// The ordinary swing of a block-mining tool: while the block in front has not yet taken its last
// blow, a swing plays one of its dig sounds on the Dig channel. It counts nothing itself.
#pragma once

#include "tools/swing_handler.h"

class _ToolType;

class Dig : public SwingHandler {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& eventArgs) override;
    void PlayDigSound();
};

// Whether a block-mining handler on `tool` acts on this swing: its tool is in front and no mob is.
bool mines_a_block_now(const _ToolType* tool);
