#include "scene/modifier_scene.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/render/ui.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"
#include "scene/layout.h"
#include "scene/modifier_values.h"
#include "scene/presentation/chosen_entry.h"
#include "tools/block_type.h"
#include "tools/head_type.h"

namespace {

using namespace layout::picker;

// Makes `object` an interface element of the given size, centred at `world`.
qs::SceneObject& place(GameScene& game, qs::SceneObject& object, qs::Vec3 world, float width, float height) {
    // The position is set in world space after the object has its parent, unlike
    // `InterfaceBuilder::element`, which takes a local offset. Each call adds a new rect, so place
    // an object once.
    object.transform().set_position(world);
    auto& rect = game.scene.add<qs::UiRect>(object);
    rect.width = width;
    rect.height = height;
    return object;
}

qs::SceneObject& element(GameScene& game, std::string name, qs::SceneObject* parent, qs::Vec3 world, float width,
                         float height) {
    return place(game, game.scene.create(std::move(name), parent), world, width, height);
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
    label.color = hint_color;
    return label;
}

// Starts hidden and without a rect; the caller places it and adds its picture or text.
qs::SceneObject& hint(GameScene& game, std::string name, qs::SceneObject* parent) {
    qs::SceneObject& object = game.scene.create(std::move(name), parent);
    object.set_active(false);
    game.named_objects.push_back(&object);
    return object;
}

// The unlock panel shows the modifier controls through this object, which it makes first.
qs::SceneObject& active_modifier(GameScene& game) {
    // Failing here exposes a wrong build order at start-up instead of leaving the controls without
    // a parent.
    qs::SceneObject* found = game.scene.find("ActiveModifier");
    if (!found) throw std::logic_error("the unlock panel's ActiveModifier is made before the picker");
    return *found;
}

// Columns are centred on the panel and rows fill from the top. With 6 columns of 170, index 0 is
// 2.5 columns left of centre, at (115, 2080); index 7 is column 1 of row 1, at (285, 2250).
qs::Vec3 cell_centre(std::size_t index) {
    float column = float(index % columns) - (columns - 1) / 2.0f;
    float row = float(index / columns);
    return panel_closed_centre + qs::Vec3(column * cell, first_row_y + row * cell, 0);
}

// Makes the groups and their entries. A block may stand in two groups (a stone can also be
// placed), so `entry/NAME` presses the one in the group of the tool in front, or else the first
// one made.
class PickerBuilder {
public:
    PickerBuilder(GameScene& game, ModifierManager& modifiers, const qs::Sprite* slot)
        : game_(game), modifiers_(modifiers), slot_(slot) {}

    // Groups rest at the top of the panel's hierarchy, at the closed panel's place.
    template <class Values, std::size_t N>
    qs::SceneObject* group(const char* name, qs::SceneObject& root, const std::array<Values, N>& values) {
        // The group takes its place before its children do, because they are positioned in world
        // space and would shift if it moved afterwards.
        qs::SceneObject& group = game_.scene.create(name, &root);
        group.transform().set_position(panel_closed_centre);
        for (std::size_t i = 0; i < N; ++i) {
            // A 160 slot around a 130 entry shows a rim of 15, and the 170 pitch leaves 10 between
            // neighbouring slots.
            image(game_, element(game_, "Slot", &group, cell_centre(i), slot_size, slot_size), slot_);
            qs::SceneObject& entry = element(game_, "Entry", &group, cell_centre(i), entry_size, entry_size);
            image(game_, entry, nullptr);
            // The element type of `values` picks the overload: block values make a block entry,
            // head values a head entry.
            add_entry(entry, values[i]);
        }
        return &group;
    }

private:
    void add_entry(qs::SceneObject& entry, const BlockEntryValues& values) {
        auto& block = game_.scene.add<_BlockType>(entry);
        block.IBlock = values.block;
        block.MinesToPop = values.MinesToPop;
        block.DelayBetweenMinesNormall = values.DelayBetweenMinesNormall;
        block.DelayBetweenMinesOriginal = values.DelayBetweenMinesOriginal;
        bind(entry, enum_name(values.block));
    }

    void add_entry(qs::SceneObject& entry, const HeadEntryValues& values) {
        auto& head = game_.scene.add<_HeadType>(entry);
        head.IHead = values.head;
        head.HitsToDie = values.HitsToDie;
        head.DelayBetweenMinesNormall = values.DelayBetweenMinesNormall;
        head.DelayBetweenMinesOriginal = values.DelayBetweenMinesOriginal;
        bind(entry, enum_name(values.head));
    }

    void bind(qs::SceneObject& entry, std::string_view name) {
        std::string control = "entry/" + std::string(name);
        game_.scene.add<qs::UiButton>(entry).control = control;
        auto& same_name = entries_[control];
        if (same_name) {
            same_name->push_back(&entry);
            return;
        }
        same_name = std::make_shared<std::vector<qs::SceneObject*>>(1, &entry);
        game_.controls.bind(control, [entries = same_name, &modifiers = modifiers_] {
            qs::SceneObject* pressed = entries->front();
            qs::SceneObject* in_front = modifiers.group_of(GameManager::Required().ActiveTool);
            for (qs::SceneObject* candidate : *entries)
                if (candidate->parent() == in_front) pressed = candidate;
            // The scene may call the two in either order: the choice first, then the hint step.
            if (auto* block = pressed->get<_BlockType>()) {
                block->OOSetManager();
                block->OOChangeModifierSprite();
            } else if (auto* head = pressed->get<_HeadType>()) {
                head->OOSetManager();
            }
        });
    }

    GameScene& game_;
    ModifierManager& modifiers_;
    const qs::Sprite* slot_;
    std::map<std::string, std::shared_ptr<std::vector<qs::SceneObject*>>> entries_;
};

qs::SceneObject& build_panel(const InterfaceBuilder& ui, ModifierManager& modifiers, qs::SceneObject& parent) {
    GameScene& game = ui.game;
    qs::SceneObject& panel = element(game, "ModifierUI", &parent, panel_closed_centre, panel_width, panel_height);
    image(game, panel, nullptr, panel_color).blocks_pointer = true;  // what it covers is out of reach
    game.named_objects.push_back(&panel);
    modifiers.ModifierUI = &panel;
    // The handle on the panel's top edge is the modifier button; its first child is the arrow.
    qs::Vec3 button_centre = panel_closed_centre + button_offset;
    // The closed panel's top edge is at y 1800 and the button's centre at 1865. With a height of
    // 110 it spans 1810 to 1920, so it just fits above the bottom of the 1920 high layout.
    qs::SceneObject& button = element(game, "ModifierButton", &panel, button_centre, button_width, button_height);
    image(game, button, nullptr, button_color);
    game.scene.add<qs::UiButton>(button).control = "modifier_button";
    qs::SceneObject& arrow = element(game, "Arrow", &button, button_centre, arrow_size, arrow_size);
    image(game, arrow, ui.picture("panel_arrow"));
    game.controls.bind("modifier_button", [&modifiers] { modifiers.OnClickModifiers(); });
    return panel;
}

// The chosen entry's mark: a lit square behind its slot, made before the groups so that the slots
// and entries are drawn over it and it shows round the slot and through its see-through middle.
void build_chosen_mark(GameScene& game, qs::SceneObject& panel) {
    qs::SceneObject& chosen = game.scene.create("ChosenEntry", &panel);
    qs::SceneObject& mark = hint(game, "ChosenMark", &chosen);
    place(game, mark, cell_centre(0), chosen_size, chosen_size);
    image(game, mark, nullptr, chosen_color);
    game.scene.add<ChosenEntry>(chosen).mark = &mark;
}

void build_groups(const InterfaceBuilder& ui, ModifierManager& modifiers, qs::SceneObject& root) {
    // The variable does not hide the `picker` namespace used below, since a name before `::` is
    // looked up among namespaces and types.
    PickerBuilder picker(ui.game, modifiers, ui.picture("slot_frame"));
    // The order sets the fallback for names that occur twice: the placeable group comes last, so
    // its duplicates never become the default entry.
    modifiers.PicaxeModifiers = picker.group("PicaxeModifiers", root, picker::stones);
    modifiers.AxeModifiers = picker.group("AxeModifiers", root, picker::woods);
    modifiers.ShovelModifier = picker.group("ShovelModifier", root, picker::grounds);
    modifiers.WeaponModifiers = picker.group("WeaponModifiers", root, picker::mobs);
    modifiers.PlaceModifiers = picker.group("PlaceModifiers", root, picker::placeable);
}

// The swipe and shake hands under the tool in front, made before the picker so that its panel and
// entries are drawn over them.
void build_hands(const InterfaceBuilder& ui, ModifierManager& modifiers) {
    for (auto [shown, picture] : {std::pair{modifiers.SwipeShower, "hint_swipe"}, {modifiers.Shake, "hint_shake"}})
        image(ui.game, place(ui.game, *shown, tool_hint_centre, hint_size, hint_size), ui.picture(picture));
}

// The first-run chain: the hint beside the modifier button shows on the first run only, as the
// first-run tutorial does, and with the modifier controls; the panel's own hints ride with it.
void build_hints(const InterfaceBuilder& ui, ModifierManager& modifiers, qs::SceneObject& controls,
                 qs::SceneObject& panel) {
    GameScene& game = ui.game;
    qs::SceneObject& open_hint = game.scene.create("OpenModifiersTutorial", &controls);
    const qs::Prefs* prefs = game.scene.services().prefs;
    open_hint.set_active(prefs && prefs->get_int(PrefKeys::Tutorial, 0) == 0);
    game.named_objects.push_back(&open_hint);
    place(game, open_hint, counter_hint_centre, 340, 160);
    text(game, open_hint, "Choose what to mine", 44);
    modifiers.OpenModifiersTutorial = &open_hint;

    qs::SceneObject& ring = hint(game, "Kruzok", &panel);
    place(game, ring, cell_centre(0), slot_size + 30, slot_size + 30);
    image(game, ring, ui.picture("slot_frame"), hint_color);
    modifiers.Kruzok = &ring;

    qs::SceneObject& pick = hint(game, "PickBlockShower", &panel);
    place(game, pick, panel_closed_centre + title_offset, 1000, 90);
    text(game, pick, "Tap a block to mine it", 48);
    modifiers.PickBlockShower = &pick;

    place(game, *modifiers.PlaceBuildText, tool_hint_centre, 1000, 90);
    text(game, *modifiers.PlaceBuildText, "Shake to place the block", 48);
}

}  // namespace

void build_modifier_picker(GameScene& game) {
    InterfaceBuilder ui(game);
    ModifierManager& modifiers = *game.modifiers;
    image(game, *modifiers.ModifierUICounter, nullptr);  // the counter's picture, which the model fills
    qs::SceneObject& controls = active_modifier(game);
    build_hands(ui, modifiers);
    qs::SceneObject& panel = build_panel(ui, modifiers, controls);
    build_chosen_mark(game, panel);
    build_groups(ui, modifiers, controls.root());
    build_hints(ui, modifiers, controls, panel);
}
