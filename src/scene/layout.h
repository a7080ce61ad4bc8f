// Where the interface's parts sit, in reference pixels (1080 x 1920, y down; a position is a part's
// centre, relative to its parent's centre), with their sizes and colours. The scene's builders read
// it; the draw list both renderers replay shows what they built.
#pragma once

#include <array>

#include "platform/render/color.h"
#include "platform/scene/transform.h"

namespace layout {

inline constexpr qs::Vec3 screen_centre{540, 960, 0};
// The least a finger can be sure to hit, in reference pixels: 44 points of a 390-point-wide phone.
inline constexpr float finger = 122;
// A pressable control's side: a finger with a margin, so a drawn edge or trim still lies within it.
inline constexpr float control_side = 130;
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

// The first run's three tutorial lines above the block, clear of the count under it and of the
// picker panel when that is open; the middle line's centre, the others a gap above and below. Each
// is a hint on a plate of its own; the shake hint is the main one until the first swing: larger,
// lower, with a shaken phone beside it.
namespace tutorial {
inline constexpr qs::Vec3 centre{540, 235, 0};
inline constexpr float line_gap = 88, line_width = 1000, line_height = 70, font = 44;
inline constexpr float plate_width = 700, plate_height = 72;
inline constexpr qs::Color plate_color{0.05f, 0.06f, 0.09f, 0.72f};
inline constexpr qs::Color text_color{1, 0.93f, 0.7f, 1};
inline constexpr qs::Vec3 main_at{0, 112, 0};                  // the main hint's plate, from the centre
inline constexpr float main_plate_width = 860, main_plate_height = 124, main_font = 60;
inline constexpr qs::Vec3 main_text_offset{60, 0, 0};          // from its plate's centre, clear of the phone
inline constexpr qs::Vec3 phone_offset{-350, 0, 0};
inline constexpr float phone_size = 160, phone_sway = 10;      // reference pixels either way
inline constexpr float phone_frames_a_second = 7;
}  // namespace tutorial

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
inline constexpr float close_size = 130;
// On the trim's corner, clear of the headline's lines and wholly on the screen.
inline constexpr qs::Vec3 close_at{width / 2 - 8, -height / 2 + 60, 0};
}  // namespace won_banner

// The requirements of a locked tool, in a panel below the count where the picker's button sits,
// the win's card, and the bow's hint and help.
namespace requirements {
inline constexpr qs::Vec3 panel_centre{540, 1745, 0};  // below the count, where the modifier controls sit
inline constexpr float panel_width = 1000, panel_height = 300;
inline constexpr qs::Vec3 lock_offset{-370, -20, 0};
inline constexpr float lock_size = 130;
inline constexpr std::array<float, 3> slot_x{-140, 100, 340};  // from the panel's centre
inline constexpr float slot_y = -35, slot_frame_size = 170, slot_picture_size = 126;
// Below the settings button and its hint, above the block's corner: the top left corner is the web
// page's, where its own buttons sit.
inline constexpr qs::Vec3 won_button_centre{956, 355, 0};
inline constexpr float won_card_width = 236, won_card_height = 130;
// The bow's tutorial above the head, clear of the bow and of the buttons in the corners.
inline constexpr qs::Vec3 bow_tut_centre{540, 300, 0};
// The bow's help, under the bow held at the right, beside the picker's button, while the bow is in
// front and usable.
inline constexpr qs::Vec3 bow_help_centre{950, 1690, 0};
inline constexpr float bow_help_size = 130;
inline constexpr qs::Color panel_colour{0.05f, 0.06f, 0.09f, 0.8f};
}  // namespace requirements

// How far the player is toward each requirement of a locked tool, under its slot: the player's own
// count as "have / need" over a small bar, both turning green with a tick on the slot once met. The
// required amount itself sits in the slot's corner. From the panel's centre, at the slot's x.
namespace requirement_progress {
inline constexpr qs::Vec3 amount_offset{52, 56, 0};  // on a dark badge in the slot's lower right, from its centre
inline constexpr float amount_width = 84, amount_height = 56, amount_font = 42;
inline constexpr qs::Color badge_colour{0.05f, 0.06f, 0.09f, 0.9f};
inline constexpr float count_y = 86, count_height = 52, count_font = 40;
inline constexpr float bar_y = 124, bar_width = 150, bar_height = 16;
inline constexpr qs::Vec3 tick_offset{62, -62, 0};  // on the slot's upper right corner, from its centre
inline constexpr float tick_size = 64;
inline constexpr qs::Color bar_back{0, 0, 0, 0.6f};
inline constexpr qs::Color bar_fill{1, 0.86f, 0.3f, 1};
inline constexpr qs::Color met_colour{0.55f, 0.94f, 0.54f, 1};
}  // namespace requirement_progress

// The picker of what to mine.
namespace picker {
// The panel rests below the screen with only its top edge and its handle, the modifier button,
// showing under the count; open, it covers the lower half from just below the block.
inline constexpr float panel_width = 1080, panel_height = 1080;
inline constexpr qs::Vec3 panel_closed_centre{540, 1800 + panel_height / 2, 0};
inline constexpr qs::Vec3 button_offset{0, -panel_height / 2 + 55, 0};  // from the panel's centre
inline constexpr float button_width = 360, button_height = 130, arrow_size = 84;
inline constexpr int columns = 6;
inline constexpr float cell = 170, entry_size = 130, slot_size = 160;
inline constexpr float first_row_y = -panel_height / 2 + 280;  // from the panel's centre
inline constexpr qs::Vec3 title_offset{0, -panel_height / 2 + 165, 0};
inline constexpr qs::Vec3 counter_hint_centre{190, 1865, 0};  // beside the modifier button
inline constexpr qs::Vec3 tool_hint_centre{540, 1280, 0};      // under the tool in front, above the count
inline constexpr float hint_size = 180;

inline constexpr qs::Color panel_color{0.08f, 0.09f, 0.13f, 0.95f};
inline constexpr qs::Color button_color{0.24f, 0.29f, 0.4f, 1};
inline constexpr qs::Color hint_color{1, 0.86f, 0.3f, 1};
inline constexpr qs::Color chosen_color{0.45f, 0.85f, 0.45f, 1};  // behind the entry being mined
inline constexpr float chosen_size = 182;                             // round its slot, within its cell
}  // namespace picker

// The settings panel and its entries.
namespace settings {
// The panel hangs above the screen on its root and slides down by `open_offset` to open: shut, its
// local position is (0, 0, 0), wholly above the top edge. Open, it spans from under the settings
// button and the tutorial's first line to the picker's button.
inline constexpr qs::Vec3 menu_root{540, -960, 0};
inline constexpr qs::Vec3 open_offset{0, 1960, 0};
inline constexpr float panel_width = 1000, panel_height = 1580;
inline constexpr qs::Color panel_color{0.16f, 0.12f, 0.09f, 1};  // opaque: the hints below must not show through
inline constexpr qs::Color handle_color{124 / 255.0f, 93 / 255.0f, 38 / 255.0f, 1};
// The rows stand on cards, one a group: how the game plays, the game's pages, what is kept.
inline constexpr qs::Color card_color{0.11f, 0.085f, 0.065f, 1};
inline constexpr float card_width = 940;
struct Card {
    float y, height;  // from the panel's centre
};
inline constexpr Card play_card{-582, 390}, pages_card{-150, 460}, kept_card{255, 330};

// Every row is a finger's height or more; a row of two halves it.
inline constexpr float row_width = 880, row_height = control_side, half_width = 430, half_x = 225;
inline constexpr float entry_font = 46, caption_x = -row_width / 2 + 30;  // captions from the row's left
inline constexpr qs::Color caption_color{0.96f, 0.9f, 0.78f, 1};
// How the game plays: the sensitivity's caption and value over its track, the click-mining row.
inline constexpr float sensitivity_caption_y = -730, sensitivity_y = -640, click_mining_y = -470;
inline constexpr float caption_height = 60, caption_font = 44, value_width = 200;
inline constexpr float toggle_width = 180, toggle_height = 90, gear_size = 60;
// The game's pages, and what is kept.
inline constexpr float tutorial_y = -300, switch_textures_y = -150, share_y = 0, reset_y = 180, exit_y = 330;
inline constexpr float switch_textures_font = 40;
inline constexpr float promotion_y = 660;
// The pop-ups, over everything, each on a dimming layer over the whole layout.
inline constexpr float confirm_width = 860, confirm_height = 560;
inline constexpr qs::Vec3 confirm_text_at{0, -120, 0}, yes_at{-200, 150, 0}, no_at{200, 150, 0};
inline constexpr float answer_width = 320, answer_height = control_side;
// The credits: the thanks, a link to each pack, the close in the corner.
inline constexpr float credits_width = 980, credits_height = 1240;
inline constexpr qs::Vec3 credits_links_at{230, 380, 0};  // the right one; the left mirrored
inline constexpr float credits_link_width = 400;
inline constexpr qs::Vec3 credits_close_at{credits_width / 2 - control_side / 2 - 20, -credits_height / 2 + control_side / 2 + 20, 0};
}  // namespace settings

}  // namespace layout
