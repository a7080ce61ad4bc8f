// The sensitivity slider's value label: shows the slider's value rounded to two decimals and moves
// the shake threshold with the slider, by the offset between them fixed when the label is created.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class ShowSliderValue : public qs::Behaviour {
public:
    void UpdateLabel(float value);
    void UpdateSensitivity(float value);

    // `value` rounded to two decimals (halves to the even digit) and written in its shortest form
    // with a decimal point: 0.5, 0.45, 1.
    static std::string label_text(float value);

protected:
    void on_create() override;

private:
    float delta = 0;
    bool flag = false;  // delta is fixed; until then the threshold stays put
};
