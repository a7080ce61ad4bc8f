// What the tools' swing handlers share: each hears every accepted swing (GameManager's Shaked)
// while it is enabled, and knows the tool on its own object, so it can tell whether a swing is its.
#pragma once

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

class _ToolType;

class SwingHandler : public qs::Behaviour {
public:
    virtual void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e) = 0;
    // Handlers that hear more than swings extend both.
    virtual void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

    _ToolType* toolType = nullptr;
};
