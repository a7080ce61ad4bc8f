#include "scene/unlock_scene.h"

#include <array>
#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "platform/resources/resources.h"
#include "progression/uneed.h"

namespace {

// The layout, in reference pixels (1080 x 1920, y down); a position is an element's centre.
constexpr qs::Vec3 panel_centre{540, 1745, 0};  // below the count, where the modifier controls sit
constexpr float panel_width = 1000, panel_height = 300;
constexpr qs::Vec3 lock_offset{-370, -20, 0};
constexpr float lock_size = 130;
constexpr std::array<float, 3> slot_x{-140, 100, 340};  // from the panel's centre
constexpr float slot_y = -35, slot_frame_size = 170, slot_picture_size = 126;
constexpr float amount_y = 105, amount_font = 56;

// Above the tool in front, which reaches up to about y 770.
constexpr qs::Vec3 won_text_centre{540, 250, 0};
constexpr qs::Vec3 won_button_centre{540, 510, 0};
constexpr qs::Vec3 bow_tut_centre{540, 1250, 0};
constexpr qs::Color panel_colour{0.05f, 0.06f, 0.09f, 0.8f};

const qs::Sprite* ui_sprite(GameScene& game, std::string_view name) {
    qs::Resources* resources = game.scene.services().resources;
    if (!resources) return nullptr;
    for (const qs::Sprite* sprite : resources->load_all_sprites("ui/"))
        if (sprite->name == name) return sprite;
    return nullptr;
}

// Makes `object` an interface element: a rect of the given size at `at` (local to the parent's centre).
qs::SceneObject& place(GameScene& game, qs::SceneObject& object, qs::Vec3 at, float width, float height) {
    object.transform().set_local_position(at);
    auto& rect = game.scene.add<qs::UiRect>(object);
    rect.width = width;
    rect.height = height;
    return object;
}

qs::SceneObject& element(GameScene& game, const std::string& name, qs::SceneObject* parent, qs::Vec3 at, float width,
                         float height) {
    return place(game, game.scene.create(name, parent), at, width, height);
}

qs::UiImage& image(GameScene& game, qs::SceneObject& object, const qs::Sprite* sprite, qs::Color color = {}) {
    auto& picture = game.scene.add<qs::UiImage>(object);
    picture.sprite = sprite;
    picture.color = color;
    return picture;
}

qs::UiText& text(GameScene& game, qs::SceneObject& object, std::string shown, float font_size) {
    auto& label = game.scene.add<qs::UiText>(object);
    label.text = std::move(shown);
    label.font_size = font_size;
    return label;
}

void build_requirements_panel(GameScene& game, uneed& panel) {
    qs::SceneObject& root = element(game, "uneedobject", nullptr, panel_centre, panel_width, panel_height);
    image(game, root, nullptr, panel_colour);
    root.set_active(false);
    panel.uneedobject = &root;
    game.named_objects.push_back(&root);

    qs::SceneObject& lock = element(game, "Lock", &root, lock_offset, lock_size, lock_size);
    image(game, lock, ui_sprite(game, "lock"));

    const std::array<qs::UiImage**, 3> pictures{&panel.Resource1, &panel.Resource2, &panel.Resource3};
    const std::array<qs::UiText**, 3> amounts{&panel.Resource1Text, &panel.Resource2Text, &panel.Resource3Text};
    const qs::Sprite* frame_sprite = ui_sprite(game, "slot_frame");
    for (std::size_t k = 0; k < 3; ++k) {
        std::string number = std::to_string(k + 1);
        qs::Vec3 at{slot_x[k], slot_y, 0};
        qs::SceneObject& frame = element(game, "Slot" + number, &root, at, slot_frame_size, slot_frame_size);
        image(game, frame, frame_sprite);
        // Empty until the check fills it: see-through white, as a cleared slot is.
        qs::SceneObject& picture =
            element(game, "Resource" + number, &frame, {}, slot_picture_size, slot_picture_size);
        *pictures[k] = &image(game, picture, nullptr, qs::Color{1, 1, 1, 0});
        qs::SceneObject& amount =
            element(game, "Resource" + number + "Text", &root, {slot_x[k], amount_y, 0}, slot_frame_size, 70);
        *amounts[k] = &text(game, amount, "", amount_font);
        game.labels.emplace_back(amount.name(), *amounts[k]);
    }
}

// Stands for the modifier controls while the tool in front can be used; the picker's button goes
// under it.
void build_active_modifier(GameScene& game, uneed& panel) {
    panel.ActiveModifier = &element(game, "ActiveModifier", nullptr, panel_centre, panel_width, panel_height);
    game.named_objects.push_back(panel.ActiveModifier);
}

void build_won_state(GameScene& game) {
    GameManager& manager = *game.game;
    qs::SceneObject& won_text = place(game, *manager.WonText, won_text_centre, 960, 240);
    image(game, won_text, nullptr, panel_colour);
    qs::SceneObject& message = element(game, "You_successfully", &won_text, {}, 900, 220);
    qs::UiText& line = text(game, message,
                            "You successfully unlocked every tool! Now you can change the textures in the menu", 50);
    line.color = qs::Color{1, 0.86f, 0.3f, 1};
    game.labels.emplace_back("You_successfully", &line);

    // The promoted app's card: pressing it opens the app's store page.
    qs::SceneObject& card = place(game, *manager.WonButton, won_button_centre, 440, 220);
    image(game, card, ui_sprite(game, "promo"));
    game.scene.add<qs::UiButton>(card).control = "promo";
    qs::SceneObject& promo_line = element(game, "YouWonText", &card, {0, 160, 0}, 960, 80);
    qs::UiText& promo_text = text(game, promo_line, "If you ever get bored check out Skins for Blockvale.", 40);
    game.labels.emplace_back("YouWonText", &promo_text);
}

void build_bow_tutorial(GameScene& game) {
    qs::SceneObject& hint = place(game, *game.game->BowTut, bow_tut_centre, 900, 180);
    image(game, hint, nullptr, panel_colour);
    qs::SceneObject& line = element(game, "BowTutText", &hint, {}, 860, 160);
    text(game, line, "Hold a finger on the screen to draw the bow, let go to shoot", 50);
}

}  // namespace

void build_unlock(GameScene& game) {
    qs::Scene& scene = game.scene;
    uneed& panel = scene.add<uneed>(scene.create("uneed"));
    scene.set_execution_order(panel, ExecutionOrder::unlock_order);
    build_requirements_panel(game, panel);
    build_active_modifier(game, panel);
    build_won_state(game);
    build_bow_tutorial(game);
    game.controls.bind("bow_tutorial", [&panel] { panel.ShowBowTut(); });
}
