// Shows a scene object only while one tool is in front: at the end of every carousel turn it is shown
// if the tool now in front is `tool` and hidden otherwise (the bow's help button goes so). Added to
// the pivot's finish event after the tools', so it reads the tool that has just reported itself.
#pragma once

#include "core/enums.h"
#include "platform/scene/behaviour.h"

class IRotatePoint;

class ShownWithTool : public qs::Behaviour {
public:
    ShownWithTool() { without_frames(); }
    toolr tool = toolr::nothing;
    qs::SceneObject* shown = nullptr;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    IRotatePoint* pivot_ = nullptr;
};
