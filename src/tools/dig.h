// The ordinary swing of a block-mining tool: while the block in front has not yet taken its last
// blow, a swing plays one of its dig sounds on the Dig channel. It counts nothing itself.
#pragma once

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

class _ToolType;

class Dig : public qs::Behaviour {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& eventArgs);
    void PlayDigSound();
    void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    _ToolType* toolType = nullptr;
};

// Whether a block-mining handler on `tool` acts on this swing: its tool is in front and no mob is.
bool mines_a_block_now(const _ToolType* tool);
