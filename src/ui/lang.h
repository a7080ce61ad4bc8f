// Russian texts on a Russian device: once, on creation, nineteen labels get their Russian text, four
// get smaller fonts, one label moves, one is resized and one element is hidden. The English texts
// live in the scene; there is no other language.
#pragma once

#include "platform/scene/behaviour.h"

namespace qs {
class UiText;
}

class Lang : public qs::Behaviour {
public:
    qs::UiText* Sensitivity = nullptr;
    qs::UiText* Click_Mining = nullptr;
    qs::UiText* Tutorial = nullptr;
    qs::UiText* Reset_Blocks = nullptr;
    qs::UiText* About = nullptr;
    qs::UiText* Exit = nullptr;
    qs::UiText* You_successfully = nullptr;
    qs::UiText* If_you_ever = nullptr;
    qs::UiText* We_would_like = nullptr;
    qs::UiText* Textures_will_be = nullptr;
    qs::UiText* Swipe_to_change_tools = nullptr;
    qs::UiText* Make_sure_your_volume = nullptr;
    qs::UiText* Shake_your_phone = nullptr;
    qs::UiText* If_you_ever_get_bored = nullptr;
    qs::UiText* jedna = nullptr;
    qs::UiText* Reset_Blocks_PopUp = nullptr;
    qs::UiText* Reset_Modifiers = nullptr;        // the entry that resets the collected counts
    qs::UiText* Reset_Modifiers_PopUp = nullptr;  // and its question
    qs::UiText* BowTutText = nullptr;             // the bow's help
    qs::UiText* Tap_the_block = nullptr;          // the shake hint's place in tap-to-mine mode
    qs::SceneObject* gear = nullptr;

protected:
    void on_create() override;

private:
    void to_russian();
};
