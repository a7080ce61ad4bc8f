/*
 * Fills the game manager's WonText object, which must already exist, with the win banner. The
 * parts are nested: the dimming layer holds the trim, the trim holds the panel, and the panel
 * holds the texts, promotion and close button, so switching the outer object off hides them all.
 * Lang receives the two localised labels, and a small behaviour chooses between the second of them
 * and the promotion's line.
 */
#include "scene/won_banner_scene.h"

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"
#include "scene/layout.h"
#include "scene/moments_scene.h"
#include "scene/presentation/won_celebration.h"
#include "scene/promotion_scene.h"
#include "ui/lang.h"

namespace {

using namespace layout::won_banner;

// The promotion's own line, once its download names the app, stands in for the localised one: the
// banner shows one of the two.
class OneOfTwoLines : public qs::Behaviour {
public:
    qs::UiText* fallback = nullptr;
    qs::UiText* promoted = nullptr;

protected:
    // Checked at every update, so a promoted text that arrives while the banner is open replaces
    // the fallback at once. Only the fallback is switched, as an empty line shows nothing. Both
    // pointers must be set before the first update.
    void on_update() override { fallback->object().set_active(promoted->text.empty()); }
};

}  // namespace

void build_won_banner(InterfaceBuilder& ui, Lang& lang, CrossPromotion& promotion) {
    qs::SceneObject& won = *ui.game.game->WonText;
    won.transform().set_position(layout::screen_centre);
    qs::UiImage& dimming = ui.panel("WonDimming", &won, {}, qs::reference_width, qs::reference_height, layout::dimming_color);
    dimming.blocks_pointer = true;
    dimming.fills_bars = true;
    WonCelebration& celebration = build_won_celebration(ui, dimming);
    // Twice trim_width is added to each dimension, so the centred panel leaves a border of one
    // trim_width on every side.
    qs::SceneObject& trim = ui.panel("WonTrim", &dimming.object(), centre, width + 2 * trim_width, height + 2 * trim_width,
                                     trim_color).object();
    // The celebration gets the trim, which carries the whole banner, and the same centre it was
    // placed at; the two must stay equal.
    celebration.banner = &trim;
    celebration.banner_at = centre;
    qs::SceneObject& panel = ui.panel("WonPanel", &trim, {}, width, height, layout::popup_color).object();
    lang.You_successfully = &ui.label("You_successfully", &panel, headline_at, text_width, headline_height,
                                      "You successfully unlocked every tool! Now you have the option to change textures in the menu",
                                      headline_font);
    lang.You_successfully->color = headline_color;
    lang.If_you_ever = &ui.label("If_you_ever", &panel, line_at, text_width, line_height,
                                 "If you ever get bored check out Goo Hop.", line_font);
    // Given the same place, width and font as If_you_ever, so the two would overlap if both were
    // showing.
    qs::UiText& promoted = build_won_promotion(ui, promotion, panel, picture_at, line_at, text_width, line_font);
    auto& lines = ui.scene.add<OneOfTwoLines>(panel);
    lines.fallback = lang.If_you_ever;
    lines.promoted = &promoted;

    qs::UiImage& close = ui.image("close", &panel, close_at, close_size, close_size, "close");
    ui.scene.add<qs::UiButton>(close.object()).control = "won_close";
    // Closing only deactivates the banner; its objects and the pointers to them remain valid.
    ui.game.controls.bind("won_close", [&won] { won.set_active(false); });
}
