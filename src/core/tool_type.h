// A tool on the carousel: which tool it is and the block or mob it starts with. It gives its child
// "tool" the picture of the active texture pack and, each time the carousel stops, makes itself the
// active tool when it stands in front of the camera.
#pragma once

#include "core/enums.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

class IRotatePoint;

class _ToolType : public qs::Behaviour {
public:
    toolr iTool = toolr::nothing;
    blockr DefaultBlock = blockr::nothing;
    headr DefaultHead = headr::nothing;

    void OnFinishRotate(qs::Behaviour& sender, const qs::EventArgs& args);
    void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void ReportIfImOnScreen();
    qs::Routine ShowShake();

    IRotatePoint* rotatePoint = nullptr;
};
