/*
 * Turns one call into a scene object with a rect and the image, text or button that goes on it.
 * The other helpers all build on `element`, which sets position and size, and then add their own
 * component. Labels are also registered in the GameScene, while a button merely carries a control
 * name whose action has to be bound elsewhere.
 */
#include "scene/interface_builder.h"

#include "platform/resources/resources.h"
#include "platform/system/log.h"
#include "scene/game_scene.h"

namespace {
constexpr qs::Color entry_color{0.36f, 0.27f, 0.16f, 1};
}

// The pictures are loaded once per builder. Without a resources service the list stays empty, so
// each lookup logs a warning and yields null.
InterfaceBuilder::InterfaceBuilder(GameScene& game) : game(game), scene(game.scene) {
    if (qs::Resources* resources = scene.services().resources) pictures_ = resources->load_all_sprites("ui");
}

// The first sprite with a matching name wins. A missing one is not fatal: `image` still makes its
// element, with a null sprite.
const qs::Sprite* InterfaceBuilder::picture(std::string_view name) const {
    for (const qs::Sprite* sprite : pictures_)
        if (sprite->name == name) return sprite;
    qs::log_warning("the interface pictures lack " + std::string(name));
    return nullptr;
}

// `at` is a local position, so an element moves along with its parent.
qs::SceneObject& InterfaceBuilder::element(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width,
                                           float height) {
    qs::SceneObject& object = scene.create(name, parent);
    object.transform().set_local_position(at);
    auto& rect = scene.add<qs::UiRect>(object);
    rect.width = width;
    rect.height = height;
    return object;
}

qs::UiImage& InterfaceBuilder::image(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width,
                                     float height, std::string_view picture_name, qs::Color color) {
    auto& image = scene.add<qs::UiImage>(element(name, parent, at, width, height));
    image.sprite = picture(picture_name);
    image.color = color;
    return image;
}

qs::UiImage& InterfaceBuilder::panel(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width,
                                     float height, qs::Color color) {
    auto& image = scene.add<qs::UiImage>(element(name, parent, at, width, height));
    image.color = color;
    return image;
}

qs::UiText& InterfaceBuilder::label(const char* name, qs::SceneObject* parent, qs::Vec3 at, float width,
                                    float height, std::string text, float font_size) {
    auto& label = scene.add<qs::UiText>(element(name, parent, at, width, height));
    label.text = std::move(text);
    label.font_size = font_size;
    game.labels.emplace_back(name, &label);
    return label;
}

// `control` names both the object and the action it presses. The caption is 20 narrower than the
// button, so a 700 wide button gets a 680 wide caption, 10 clear on either side. With a
// `caption_name` the text goes through `label` and is reported; otherwise it stays out of
// `game.labels`.
qs::UiText& InterfaceBuilder::button(const char* control, qs::SceneObject* parent, qs::Vec3 at, float width,
                                     float height, std::string caption, float font_size, const char* caption_name) {
    qs::UiImage& back = panel(control, parent, at, width, height, entry_color);
    scene.add<qs::UiButton>(back.object()).control = control;
    qs::SceneObject& object = back.object();
    if (caption_name) return label(caption_name, &object, {0, 0, 0}, width - 20, height, std::move(caption), font_size);
    auto& text = scene.add<qs::UiText>(element("caption", &object, {0, 0, 0}, width - 20, height));
    text.text = std::move(caption);
    text.font_size = font_size;
    return text;
}
