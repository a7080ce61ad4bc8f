// Opens this game's page in the app store, so the player can rate it.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class rate : public qs::Behaviour {
public:
    std::string store_link;  // this game's store page, from the build settings

    void RateMiner();
};
