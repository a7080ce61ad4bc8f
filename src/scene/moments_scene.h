// The unlock and the win as moments a player remembers: the unlocked tool's rise with its light,
// sparkles and sting, and the win's celebration round its banner. Presentation only.
#pragma once

class InterfaceBuilder;
struct GameScene;
class WonCelebration;
namespace qs {
class UiImage;
}

// After the presentation (the tools' display) is built.
void build_unlock_moment(GameScene& game);
// The confetti and fireworks, on the banner's dimming and beneath the banner made after it; the
// banner is given to the returned celebration once made.
WonCelebration& build_won_celebration(InterfaceBuilder& ui, qs::UiImage& dimming);
