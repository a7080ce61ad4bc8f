#include "scene/promotion_scene.h"

#include "ads/CrossPromotion.h"
#include "scene/build_settings.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"

namespace {

// Starts the download before the first frame: by then the advertising behaviour's creation has
// assigned the settings the download depends on.
class PromotionStart : public qs::Behaviour {
public:
    CrossPromotion* promotion = nullptr;

protected:
    void on_start() override { promotion->start_routine("PromoImageDownload", promotion->PromoImageDownload()); }
};

}  // namespace

PromotionSlots build_promotion(InterfaceBuilder& ui, qs::SceneObject& corner, qs::Vec3 corner_at) {
    PromotionSlots slots;
    slots.corner_image = &ui.image("PromoImage", &corner, corner_at + qs::Vec3(-250, 0, 0), 400, 200, "promo");
    ui.scene.add<qs::UiButton>(slots.corner_image->object()).control = "promo";
    slots.line = &ui.label("If_you_ever_get_bored", &corner, corner_at + qs::Vec3(220, 0, 0), 480, 200,
                           "If you ever get bored try Goo Hop", 38);

    // On an object of its own: the won panel is hidden, and a hidden object runs no routine.
    qs::SceneObject& promotion_object = ui.scene.create("CrossPromotion");
    auto& promotion = ui.scene.add<CrossPromotion>(promotion_object);
    promotion.picture_link = std::string(BuildSettings::promo_picture_link);
    promotion.PromoImage = slots.corner_image;
    ui.scene.add<PromotionStart>(promotion_object).promotion = &promotion;
    slots.promotion = &promotion;
    return slots;
}

void use_promo_picture_link(qs::Scene& scene, const std::string& link) {
    scene.for_each<CrossPromotion>([&link](CrossPromotion& promotion) { promotion.picture_link = link; });
}

qs::UiText& build_won_promotion(InterfaceBuilder& ui, CrossPromotion& promotion, qs::SceneObject& won,
                                qs::Vec3 picture_at, qs::Vec3 line_at, float line_width, float font_size) {
    promotion.YouWonImage = &ui.image("YouWonImage", &won, picture_at, 400, 200, "promo");
    promotion.YouWonText = &ui.label("YouWonText", &won, line_at, line_width, 80, "", font_size);
    return *promotion.YouWonText;
}
