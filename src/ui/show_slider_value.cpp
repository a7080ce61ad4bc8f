#include "ui/show_slider_value.h"

#include <cmath>

#include "core/game_manager.h"
#include "platform/render/ui_text.h"
#include "platform/scene/scene_object.h"
#include "platform/text/decimal.h"

namespace {

// Scales by 100, rounds to the nearest whole number with an exact half going to the even one (the
// default rounding mode), and scales back: a value exactly half-way between two hundredths keeps
// the even one.
double round_to_hundredths(double value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

std::string ShowSliderValue::label_text(float value) {
    double rounded = round_to_hundredths(double(value));
    if (rounded == 0) rounded = 0;  // no "-0"
    return qs::shortest_decimal(rounded);
}

void ShowSliderValue::on_create() {
    delta = 1 - GameManager::Required().peakLevel;
    flag = true;
}

void ShowSliderValue::UpdateLabel(float value) {
    if (auto* label = object().get<qs::UiText>()) label->text = label_text(value);
    UpdateSensitivity(value);
}

void ShowSliderValue::UpdateSensitivity(float value) {
    if (!flag) return;
    GameManager& game = GameManager::Required();
    if (delta > 1) {
        game.peakLevel = delta + value;
    } else {
        game.peakLevel = value - delta;
    }
}
