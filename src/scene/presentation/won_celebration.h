// The win as a celebration: the banner drops in from above over a darkening screen, the fanfare
// plays as it lands, fireworks burst round it and confetti falls behind it. It begins when the
// banner shows, or when the ad shown with it is closed, so none of it plays under the ad.
// Presentation only: the banner's text, card and close are the banner's.
#pragma once

#include <array>

#include "platform/frame/routine.h"
#include "platform/render/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace qs {
class AudioClip;
class AudioSource;
class UiImage;
class UiRect;
}  // namespace qs

class WonCelebration : public qs::Behaviour {
public:
    struct Piece {
        qs::UiImage* image = nullptr;
        qs::UiRect* rect = nullptr;
    };

    qs::SceneObject* banner = nullptr;   // dropped in from above
    qs::Vec3 banner_at{0, 0, 0};        // its place, local to its parent
    qs::UiImage* dimming = nullptr;      // darkens as the banner drops
    qs::Color dimmed{};
    std::array<Piece, 90> confetti{};
    std::array<Piece, 72> sparks{};
    qs::AudioSource* voice = nullptr;  // a source of its own: the game's channels set the mining cadence
    qs::AudioClip* fanfare = nullptr;

    static constexpr float drop_seconds = 0.6f;

protected:
    void on_enable() override;

private:
    struct Flight {
        qs::Vec3 at{0, 0, 0}, speed{0, 0, 0};
        float age = 0, life = 0, spin = 0, size = 0;
    };

    qs::Routine celebrate();
    void hold();
    void launch_confetti(std::size_t k);
    void burst(qs::Vec3 at, qs::Color color);
    void move(float seconds, float since_landing);
    float random(float lo, float hi);

    std::array<Flight, 90> confetti_flight_{};
    std::array<Flight, 72> spark_flight_{};
    std::size_t next_spark_ = 0;
    uint32_t state_ = 0x9e3779b9u;  // its own random stream: the game's stays as it was
};
