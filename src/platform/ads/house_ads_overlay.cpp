/*
 * Turns the SDK's current overlay state into boxes, texts and controls, and turns a control's name
 * back into an answer or a close. Nothing about what is showing is stored here: `draw` and `press`
 * each ask the SDK afresh. Places are fixed in a 1080 by 1920 layout, and the labels are built
 * once in the constructor.
 */
#include "platform/ads/house_ads_overlay.h"


namespace {

using Overlay = qs::HouseAds::Overlay;

// The layout, in reference pixels by centre and size.
constexpr glm::vec2 screen_centre{540, 960}, screen_size{1080, 1920};
constexpr glm::vec2 dialog_centre{540, 960}, dialog_size{920, 720};
constexpr glm::vec2 title_centre{540, 700}, question_centre{540, 900}, text_size{820, 240};
// Centre and half size give the edges: Yes spans 140 to 500 across and No 580 to 940, leaving 80
// between them, both inside the dialog's 80 to 1000.
constexpr glm::vec2 yes_centre{320, 1180}, no_centre{760, 1180}, answer_size{360, 130};
constexpr glm::vec2 card_centre{540, 860}, card_size{1024, 512};
constexpr glm::vec2 card_line_centre{540, 1250}, card_line_size{960, 160};
// Spans 905 to 1035 across and 45 to 175 down, clear of the card, which starts at 604.
constexpr glm::vec2 close_centre{970, 110}, close_size{130, 130};
constexpr glm::vec2 ad_mark_centre{110, 110}, ad_mark_size{140, 70};

constexpr qs::Color dim{0, 0, 0, 0.72f};
constexpr qs::Color dialog_colour{0.13f, 0.15f, 0.2f, 1};
constexpr qs::Color yes_colour{0.24f, 0.55f, 0.3f, 1};
constexpr qs::Color no_colour{0.3f, 0.33f, 0.4f, 1};
constexpr qs::Color interstitial_colour{0.06f, 0.07f, 0.1f, 1};

qs::UiText text(std::string shown, float font_size, qs::Color color = {}) {
    qs::UiText label;
    label.text = std::move(shown);
    label.font_size = font_size;
    label.color = color;
    return label;
}

}  // namespace

// Drawing and press places share `close_centre` and `close_size`, so the picture and the area that
// takes the press stay together.
void add_interstitial_places(qs::BoxDrawing& drawing) {
    drawing.block_box(screen_centre, screen_size);
    drawing.control_box(HouseAdsOverlay::close_control, close_centre, close_size);
}

// Keeps references to `ads` and `drawing`, so both must outlive this object. The card's line is
// copied into its label here, while its picture path is read at each draw.
HouseAdsOverlay::HouseAdsOverlay(qs::HouseAds& ads, qs::BoxDrawing& drawing, const std::string& asset_dir)
    : ads_(ads),
      drawing_(drawing),
      close_picture_(asset_dir + "/ui/close.png"),
      title_(text("Ads in Quakestone", 64, qs::Color{1, 0.86f, 0.3f, 1})),
      question_(text("Now and then, when you unlock a tool, we show an ad. May we choose ads that suit you?", 46)),
      yes_(text("Yes", 56)),
      no_(text("No, thanks", 56)),
      ad_mark_(text("Ad", 44, qs::Color{0.7f, 0.72f, 0.78f, 1})),
      card_line_(text(ads.card().line, 54)) {}

void HouseAdsOverlay::draw() {
    switch (ads_.overlay()) {
    case Overlay::Consent: draw_consent(); break;
    case Overlay::Interstitial: draw_interstitial(); break;
    case Overlay::None: break;
    }
}

// The dim is partly transparent, so the game stays faintly visible, yet the block box still covers
// the whole layout.
void HouseAdsOverlay::draw_consent() {
    drawing_.fill_screen(dim);
    drawing_.block_box(screen_centre, screen_size);
    drawing_.fill_box(dialog_centre, dialog_size, dialog_colour);
    drawing_.text_box(title_, title_centre, text_size);
    drawing_.text_box(question_, question_centre, text_size);
    drawing_.fill_box(yes_centre, answer_size, yes_colour);
    drawing_.text_box(yes_, yes_centre, answer_size);
    drawing_.fill_box(no_centre, answer_size, no_colour);
    drawing_.text_box(no_, no_centre, answer_size);
    drawing_.control_box(yes_control, yes_centre, answer_size);
    drawing_.control_box(no_control, no_centre, answer_size);
}

void HouseAdsOverlay::draw_interstitial() {
    drawing_.fill_screen(interstitial_colour);
    drawing_.text_box(ad_mark_, ad_mark_centre, ad_mark_size);
    drawing_.picture_box(ads_.card().picture_path, card_centre, card_size);
    drawing_.text_box(card_line_, card_line_centre, card_line_size);
    drawing_.picture_box(close_picture_, close_centre, close_size);
    add_interstitial_places(drawing_);
}

// A name counts only while its own overlay is up: `ad_close` during the consent dialog returns
// false. An answer can bring up a waiting interstitial within the same call.
bool HouseAdsOverlay::press(std::string_view control) {
    Overlay shown = ads_.overlay();
    if (shown == Overlay::Consent && (control == yes_control || control == no_control)) {
        ads_.answer_consent(control == yes_control);
        return true;
    }
    if (shown == Overlay::Interstitial && control == close_control) return ads_.close_interstitial();
    return false;
}
