// The promotion of the other app: its picture and line in a corner of the settings panel (the picture
// opens the store page), the same picture and the promotion line in the win banner, and the download
// that replaces the picture, started once the advertising settings are assigned.
#pragma once

#include <string>

#include "platform/scene/transform.h"

class InterfaceBuilder;

namespace qs {
class Scene;
class SceneObject;
class UiImage;
class UiText;
}  // namespace qs

class CrossPromotion;

struct PromotionSlots {
    qs::UiImage* corner_image = nullptr;
    qs::UiText* line = nullptr;  // the corner's line
    CrossPromotion* promotion = nullptr;
};

PromotionSlots build_promotion(InterfaceBuilder& ui, qs::SceneObject& corner, qs::Vec3 corner_at);
// The picture and the line in the win banner, the line under the picture. Built apart from the
// corner's, as the banner is drawn over everything.
// The promotion picture downloaded from `link` in place of the build's address (the desktop's and the
// runner's --promo-picture, the page's Module.promoPictureLink): before the scene's first frame.
void use_promo_picture_link(qs::Scene& scene, const std::string& link);

qs::UiText& build_won_promotion(InterfaceBuilder& ui, CrossPromotion& promotion, qs::SceneObject& won,
                                qs::Vec3 picture_at, qs::Vec3 line_at, float line_width, float font_size);
