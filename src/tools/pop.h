// The breaking swing of a block-mining tool: when the block takes its last blow, the swing plays
// its pop sound on the Pop channel, or one of its dig sounds on Dig when it has no pop sound.
#pragma once

#include "tools/swing_handler.h"

class _ToolType;

class Pop : public SwingHandler {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& eventArgs) override;
    static void PlayPopSound();
};
