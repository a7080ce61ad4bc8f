// The first run's shake hint: until the first swing it is the main hint (larger, with a phone
// shaken beside it), then it takes its place among the other hint lines. In tap-to-mine mode it
// tells the player to tap the block instead, without the phone. Its life is the tutorial's: it
// shows while the tutorial's lines show.
#pragma once

#include <array>

#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace qs {
class Sprite;
class UiImage;
class UiRect;
class UiText;
}  // namespace qs

class FirstHint : public qs::Behaviour {
public:
    qs::UiImage* plate = nullptr;  // the hint's own object: the lines and the phone are its children
    qs::UiText* shake_line = nullptr;
    qs::UiText* tap_line = nullptr;
    qs::UiImage* phone = nullptr;
    std::array<const qs::Sprite*, 4> phone_frames{};  // in play order

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_update() override;

private:
    void lay_out(bool main, bool tapping);

    bool swung_ = false;
    int laid_out_ = -1;  // what was laid out last: main and tapping as two bits
    float since_ = 0;
};
