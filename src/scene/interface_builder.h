// Small helpers that lay interface elements out in the reference layout: an element is a scene
// object with a rect, placed by its centre relative to its parent's centre (or the screen's origin).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ui.h"
#include "platform/scene/scene.h"

struct GameScene;

class InterfaceBuilder {
public:
    explicit InterfaceBuilder(GameScene& game);

    qs::SceneObject& element(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width, float height);
    qs::UiImage& image(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width, float height,
                       std::string_view picture, qs::Color color = {});
    qs::UiImage& panel(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width, float height,
                       qs::Color color);
    // A label reported to the runner by its name.
    qs::UiText& label(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width, float height,
                      std::string text, float font_size);
    // A plain panel with a caption that presses `control`; the caption is reported by `caption_name`
    // when it has one.
    qs::UiText& button(const char* control, qs::SceneObject* parent, qs::Vec3 at, float width, float height,
                       std::string caption, float font_size, const char* caption_name = nullptr);
    const qs::Sprite* picture(std::string_view name) const;  // one of the interface pictures, or none

    GameScene& game;
    qs::Scene& scene;

private:
    std::vector<const qs::Sprite*> pictures_;
};
