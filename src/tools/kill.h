// The killing swing of the sword: when the mob's count has reached its threshold, the swing plays
// its death sound on the Pop channel, or a hit sound on Dig for a mob that has no death sound.
#pragma once

#include "tools/swing_handler.h"

class _ToolType;

class Kill : public SwingHandler {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e) override;
    static void PlayKillSound();
};
