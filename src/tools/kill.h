// The killing swing of the sword: when the mob's count has reached its threshold, the swing plays
// its death sound on the Pop channel, or a hit sound on Dig for a mob that has no death sound.
#pragma once

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

class _ToolType;

class Kill : public qs::Behaviour {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e);
    static void PlayKillSound();
    void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    _ToolType* toolType = nullptr;
};
