// The ordinary swing of the sword at a mob head: while the mob has not yet taken its last blow, a
// swing plays one of its hit sounds on the Dig channel. It counts nothing itself.
#pragma once

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

class _ToolType;

class Hit : public qs::Behaviour {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e);
    static void PlayHitSound();
    void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    _ToolType* toolType = nullptr;
};

// Whether a mob handler on `tool` acts on this swing: it is the sword, in front, with a mob active.
bool hits_a_mob_now(const _ToolType* tool);
