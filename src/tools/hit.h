// The ordinary swing of the sword at a mob head: while the mob has not yet taken its last blow, a
// swing plays one of its hit sounds on the Dig channel. It counts nothing itself.
#pragma once

#include "tools/swing_handler.h"

class _ToolType;

class Hit : public SwingHandler {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e) override;
    static void PlayHitSound();
};

// Whether a mob handler on `tool` acts on this swing: it is the sword, in front, with a mob active.
bool hits_a_mob_now(const _ToolType* tool);
