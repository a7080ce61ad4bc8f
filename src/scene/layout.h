// Where the interface's parts sit, in reference pixels (1080 x 1920, y down; a position is a part's
// centre, relative to its parent's centre), with their sizes and colours. The scene's builders read
// it; the draw list both renderers replay shows what they built.
#pragma once

#include "platform/render/color.h"
#include "platform/scene/transform.h"

namespace layout {

inline constexpr qs::Vec3 screen_centre{540, 960, 0};
// Where the camera shows the block, and the thin frame that marks it as the tap target.
namespace block {
inline constexpr qs::Vec3 centre{540, 753, 0};
inline constexpr float size = 660, frame_thickness = 8;
inline constexpr qs::Color frame_color{1, 0.86f, 0.3f, 0.45f};
}  // namespace block

// The counter under the block: the modifier's picture, its count beneath.
namespace counter {
inline constexpr qs::Vec3 centre{540, 1430, 0};
inline constexpr float size = 110;
inline constexpr qs::Vec3 count_offset{0, 100, 0};  // from the picture's centre
inline constexpr float count_width = 400, count_height = 80, count_font = 64;
}  // namespace counter

// The "+1" that flies from the block to the counter at a break or a kill, and the counter's pop as
// it lands.
namespace collect_flight {
inline constexpr float width = 200, height = 90, font = 72;
inline constexpr qs::Color color{1, 0.9f, 0.45f, 1};
inline constexpr float seconds = 0.55f, pop_seconds = 0.18f, pop = 0.35f;
}  // namespace collect_flight

// The cloud drifting across the sky from off the left edge, above the tutorial's lines.
namespace cloud {
inline constexpr qs::Vec3 start{-120, 70, 0};
inline constexpr float width = 180, height = 90;
inline constexpr qs::Color color{1, 1, 1, 0.6f};
}  // namespace cloud

// Pop-ups: over everything, each on a dimming layer over the whole layout.
inline constexpr qs::Color popup_color{0.12f, 0.09f, 0.07f, 1};  // opaque: what is beneath must not show through
inline constexpr qs::Color dimming_color{0, 0, 0, 0.6f};

// The win banner, a pop-up; its parts from the panel's centre.
namespace won_banner {
inline constexpr qs::Vec3 centre{0, -60, 0};  // from the screen's centre
inline constexpr float width = 960, height = 740, trim_width = 10;
inline constexpr qs::Color trim_color{0.86f, 0.66f, 0.24f, 1};
inline constexpr float text_width = 860;
inline constexpr qs::Vec3 headline_at{0, -200, 0};
inline constexpr float headline_height = 220, headline_font = 50;
inline constexpr qs::Color headline_color{1, 0.86f, 0.4f, 1};
inline constexpr qs::Vec3 picture_at{0, 30, 0};
inline constexpr qs::Vec3 line_at{0, 210, 0};
inline constexpr float line_height = 100, line_font = 40;
inline constexpr qs::Vec3 close_at{width / 2, -height / 2, 0};  // on the trim's corner
inline constexpr float close_size = 110;
}  // namespace won_banner

}  // namespace layout
