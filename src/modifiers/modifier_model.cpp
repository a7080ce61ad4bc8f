// The modifier model: selecting the block or mob in front of the tool (whose sounds are asked for
// at once, ahead of the first swing), and each tool's memory of its last modifier and threshold,
// saved when the tool leaves the front and loaded when it comes back.
#include <string>

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace {

// A saved text that names no value of E only comes from a store changed from outside: the tool's
// default stands in, so the rest of the turn's handling still runs.
template <class E>
E parse_saved(toolr tool, const std::string& text, E fallback) {
    if (std::optional<E> value = enum_parse<E>(text)) return *value;
    qs::log_warning(std::string("saved modifier of ") + std::string(enum_name(tool)) + " is not a known name: \"" +
                    text.substr(0, 40) + "\"; using the tool's default " + std::string(enum_name(fallback)));
    return fallback;
}

bool has_no_picker(toolr tool) { return tool == toolr::flintSteel || tool == toolr::hoe; }

}  // namespace

void ModifierManager::SetModifierUI(blockr block, int32_t minestopop) {
    ActieveBlock = block;
    if (AudioManager* audio = AudioManager::I()) audio->prepare_sounds(block);
    show_picture(BlockSpriteData.GetBlockSprite(block));
    if (minestopop != 0) MinesToPop(minestopop);
    if (is_mob_tool(GameManager::Required().ActiveTool)) return;
    show_count(PrefKeys::count(block));
}

void ModifierManager::SetModifierUI(headr head, int32_t hitstopop) {
    ActieveHead = head;
    if (AudioManager* audio = AudioManager::I()) audio->prepare_sounds(head);
    show_picture(HeadSpriteData.GetHeadSprite(head));
    if (hitstopop != 0) HitsToKill = hitstopop;
    if (!is_mob_tool(GameManager::Required().ActiveTool)) return;
    show_count(PrefKeys::count(head));
}

void ModifierManager::SaveModifierToPP() {
    toolr tool = GameManager::Required().ActiveTool;
    qs::Prefs& prefs = *services().prefs;
    if (is_mob_tool(tool)) {
        prefs.set_string(PrefKeys::saved_modifier(tool), enum_name(ActieveHead));
        prefs.set_int(PrefKeys::threshold(tool), HitsToKill);
    } else {
        prefs.set_string(PrefKeys::saved_modifier(tool), enum_name(ActieveBlock));
        prefs.set_int(PrefKeys::threshold(tool), MinesToPop());
    }
    ActieveBlock = blockr::nothing;
    ActieveHead = headr::nothing;
}

// A tool never saved gets the default it filled in when it reported itself, and 3.
void ModifierManager::SetSavedModifier() {
    toolr tool = GameManager::Required().ActiveTool;
    const qs::Prefs& prefs = *services().prefs;
    int32_t n = prefs.get_int(PrefKeys::threshold(tool), 3);
    if (is_mob_tool(tool)) {
        prefs.read_string(PrefKeys::saved_modifier(tool), enum_name(ActieveHead), saved_text_);
        SetModifierUI(parse_saved(tool, saved_text_, ActieveHead), n);
    } else {
        prefs.read_string(PrefKeys::saved_modifier(tool), enum_name(ActieveBlock), saved_text_);
        SetModifierUI(parse_saved(tool, saved_text_, ActieveBlock), n);
    }
}

// The active tool is still the one that leaves the front.
void ModifierManager::OnStartRotate(qs::Behaviour&, const qs::EventArgs&) {
    if (modifierState == ModifierState::up) MoveModifierUI(ModifierState::down);
    canOpenMenu = false;
    SaveModifierToPP();
}

// The tool now in front has reported itself already: its handler was added first.
// The turn shut the panel as it started; what its opening held is given back as it ends.
void ModifierManager::OnFinishRotate(qs::Behaviour&, const qs::EventArgs&) {
    canOpenMenu = true;
    if (modifierState == ModifierState::down) GameManager::Required().mining.release(MiningHold::modifier_picker);
    SetSavedModifier();
    DiscableModifierOnHoeAndFlintSteel();
}

void ModifierManager::DiscableModifierOnHoeAndFlintSteel() {
    if (ModifierUI) ModifierUI->set_active(!has_no_picker(GameManager::Required().ActiveTool));
}
