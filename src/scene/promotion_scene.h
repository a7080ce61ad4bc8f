// The promotion of the other app: its picture and line in a corner of the settings panel (the picture
// opens the store page), the same picture and the promotion line in the won panel, and the download
// that replaces the picture, started once the advertising settings are assigned.
#pragma once

#include "platform/scene/transform.h"

class InterfaceBuilder;

namespace qs {
class SceneObject;
class UiImage;
class UiText;
}  // namespace qs

struct PromotionSlots {
    qs::UiImage* corner_image = nullptr;
    qs::UiText* line = nullptr;  // the corner's line
};

PromotionSlots build_promotion(InterfaceBuilder& ui, qs::SceneObject& corner, qs::Vec3 corner_at,
                               qs::SceneObject& won, qs::Vec3 won_at);
