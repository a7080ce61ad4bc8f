// The picker's mark on the entry of the block or mob in front of the tool: a frame round that entry
// of the group the panel holds, following it as the panel slides, hidden when no entry of the group
// is the one chosen. Presentation only: it reads the modifier and moves its own mark.
#pragma once

#include "platform/scene/behaviour.h"

class ChosenEntry : public qs::Behaviour {
public:
    qs::SceneObject* mark = nullptr;  // a child of this object, shown on the chosen entry

protected:
    void on_update() override;
};
