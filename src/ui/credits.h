// The credits' links: the web pages of the two texture packs named in the credits.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class Credits : public qs::Behaviour {
public:
    std::string folded_ink_link;  // both from the build settings
    std::string tarn_link;

    void GoToFoldedInkLink();
    void GoTarnLink();
};
