// Starts the check that shows the settings hint when the player has not managed to shake.
#pragma once

#include "platform/scene/behaviour.h"

class lookforshake : public qs::Behaviour {
protected:
    void on_enable() override;
};
