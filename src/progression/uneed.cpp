/*
 * Decides whether the tool at the front of the carousel is unlocked and shows the result. A
 * finished turn runs two steps in a fixed order: the first compares the collected amounts in the
 * prefs with the tool's requirements and stores 1 or 0, the second reads only that stored answer
 * to choose the panel. The effects of a new unlock run inside the first step, before the 1 is
 * written, because they recognise a new unlock by the old answer. Both steps get the requirement
 * row through one helper, which throws for a tool without a row.
 */
#include "progression/uneed.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "ads/ADD.h"
#include "ads/AdInterstitial.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/render/ui.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "progression/requirements.h"
#include "progression/unlock_state.h"

namespace {

void set_active(qs::SceneObject* object, bool active) {
    if (object) object->set_active(active);
}

}  // namespace

// The pickaxe has no row and would throw here, so callers must turn it away first.
template <class Check>
void uneed::with_row(toolr tool, Check check) {
    const Requirements* row = requirements_of(tool);
    if (!row) throw std::out_of_range("tool");
    auto block = [&](int k) { return (*row)[std::size_t(k)].block; };
    auto head = [&](int k) { return (*row)[std::size_t(k)].head; };
    // An entry has one amount for its block and its head. The side that is `nothing` gets 0, so an
    // entry of a block and 64 becomes (block, 64) and (nothing, 0).
    auto block_amount = [&](int k) { return block(k) != blockr::nothing ? (*row)[std::size_t(k)].amount : 0; };
    auto head_amount = [&](int k) { return head(k) != headr::nothing ? (*row)[std::size_t(k)].amount : 0; };
    check(tool, block(0), block_amount(0), block(1), block_amount(1), block(2), block_amount(2), head(0),
          head_amount(0), head(1), head_amount(1), head(2), head_amount(2));
}

// The finish handler first, as the pivot's users are expected to add theirs.
void uneed::on_enable() {
    IRotatePoint* pivot = GameManager::Required().rotatePointData.RotatePoint;
    if (!pivot) return;
    // `this` is also the key by which UnsubscribeEvent removes the handler. The lambda captures
    // it, so the subscription must end before the behaviour does.
    pivot->add_OnFinishRotate(
        this, [this](qs::Behaviour& sender, const qs::EventArgs& args) { OnFinishRotate(sender, args); });
    pivot->add_OnStartRotate(
        this, [this](qs::Behaviour& sender, const qs::EventArgs& args) { OnStartRotate(sender, args); });
}

// Stores an answer for the tool in front at start, without waiting for a first turn to end.
void uneed::on_start() { CheckAndActivateTools(); }

void uneed::on_disable() { UnsubscribeEvent(); }
void uneed::on_destroy() { UnsubscribeEvent(); }

// While the scene is torn down the manager, and with it the pivot, may be gone already.
void uneed::UnsubscribeEvent() {
    GameManager* game = GameManager::I();
    IRotatePoint* pivot = game ? game->rotatePointData.RotatePoint : nullptr;
    if (!pivot) return;
    pivot->remove_OnFinishRotate(this);
    pivot->remove_OnStartRotate(this);
}

// The requirements shown belong to the tool that is leaving the front, so they go as soon as the
// turn starts; the modifier controls stay as they are until it ends.
void uneed::OnStartRotate(qs::Behaviour&, const qs::EventArgs&) { set_active(uneedobject, false); }

void uneed::OnFinishRotate(qs::Behaviour&, const qs::EventArgs&) {
    // Must come before CheckIfToolUnlocked, which reads the answer stored here: otherwise a tool
    // whose last missing block was just collected would still show as locked.
    CheckAndActivateTools();
    GameManager& game = GameManager::Required();
    if (game.ActiveTool == toolr::pickaxe) {
        set_active(uneedobject, false);
        set_active(ActiveModifier, true);
        return;
    }
    with_row(game.ActiveTool, [this](auto... args) { CheckIfToolUnlocked(args...); });
}

void uneed::CheckAndActivateTools() {
    toolr tool = GameManager::Required().ActiveTool;
    if (tool == toolr::pickaxe) return;
    with_row(tool, [this](auto... args) { CheckAndActivateTool(args...); });
}

// The answer is worked out anew from the current counts, so a tool locks again when a count falls
// below its amount: with 64 needed, 64 unlocks and 63 locks. As a 0 is stored then, meeting the
// amounts later counts as a new unlock.
void uneed::CheckAndActivateTool(toolr tool, blockr block1, int32_t amount1, blockr block2, int32_t amount2,
                                 blockr block3, int32_t amount3, headr head1, int32_t amountHead1, headr head2,
                                 int32_t amountHead2, headr head3, int32_t amountHead3) {
    qs::Prefs& prefs = *services().prefs;
    // An empty pair is always met: nothing is ever required of `nothing`.
    auto met = [&](auto value, int32_t amount) {
        // The count is stored under the enum value's own name, and a missing key counts as 0
        // collected.
        return value == decltype(value)::nothing || prefs.get_int(enum_name(value), 0) >= amount;
    };
    bool all_met = met(block1, amount1) && met(block2, amount2) && met(block3, amount3) && met(head1, amountHead1) &&
                   met(head2, amountHead2) && met(head3, amountHead3);
    if (!all_met) {
        prefs.set_int(unlocked_key(tool), 0);
        return;
    }
    DoAfterUnlock(tool);  // reads the answer stored before this check
    prefs.set_int(unlocked_key(tool), 1);
}

void uneed::CheckIfToolUnlocked(toolr tool, blockr block1, int32_t amount1, blockr block2, int32_t amount2,
                                blockr block3, int32_t amount3, headr head1, int32_t amountHead1, headr head2,
                                int32_t amountHead2, headr head3, int32_t amountHead3) {
    // Whether mining is allowed follows the stored answer (mining_rule.h); this shows the panels.
    int stored = services().prefs->get_int(unlocked_key(tool), 0);
    // A tool with no stored answer reads as 0, locked. A value other than 0 and 1 leaves both
    // panels as they are.
    if (stored == 1) {
        set_active(uneedobject, false);
        set_active(ActiveModifier, true);
        return;
    }
    if (stored != 0) return;
    set_active(ActiveModifier, false);
    set_active(uneedobject, true);

    // A slot the scene left without its picture or its text shows nothing.
    const std::array<qs::UiImage*, 3> images{Resource1, Resource2, Resource3};
    const std::array<qs::UiText*, 3> texts{Resource1Text, Resource2Text, Resource3Text};
    // Every slot is blanked before any is filled: after a tool with three requirements, one with
    // two would otherwise keep the old third picture and number.
    for (std::size_t k = 0; k < 3; ++k) {
        if (!images[k] || !texts[k]) continue;
        images[k]->color = qs::Color{1, 1, 1, 0};
        texts[k]->text.clear();
    }
    const std::array<blockr, 3> blocks{block1, block2, block3};
    const std::array<int32_t, 3> amounts{amount1, amount2, amount3};
    const std::array<headr, 3> heads{head1, head2, head3};
    const std::array<int32_t, 3> head_amounts{amountHead1, amountHead2, amountHead3};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!images[k] || !texts[k]) continue;
        if (blocks[k] != blockr::nothing) ChangeUneedUI(blocks[k], amounts[k], *images[k], *texts[k]);
        // Runs after the block, so in a slot that names both the head's picture replaces the
        // block's.
        if (heads[k] != headr::nothing) ChangeUneedUI(heads[k], head_amounts[k], *images[k], *texts[k]);
    }
}

namespace {

void fill_slot(const qs::Sprite* sprite, int32_t amount, qs::UiImage& Resource, qs::UiText& ResourceText) {
    Resource.object().set_active(true);
    ResourceText.object().set_active(true);
    // Full alpha undoes the blanking, which left the picture transparent.
    Resource.color = qs::Color{1, 1, 1, 1};
    Resource.sprite = sprite;
    if (amount == 0) return;  // the text keeps what the caller left in it
    // The longest int32_t, "-2147483648", has 11 characters, so 16 are enough. `to_chars` writes
    // no terminator, hence the copy up to `end`.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
    ResourceText.text.assign(digits, end);
}

}  // namespace

void uneed::ChangeUneedUI(blockr block, int32_t amount, qs::UiImage& Resource, qs::UiText& ResourceText) {
    fill_slot(ModifierManager::Required().BlockSpriteData.GetBlockSprite(block), amount, Resource, ResourceText);
}

void uneed::ChangeUneedUI(headr head, int32_t amount, qs::UiImage& Resource, qs::UiText& ResourceText) {
    fill_slot(ModifierManager::Required().HeadSpriteData.GetHeadSprite(head), amount, Resource, ResourceText);
}

void uneed::DoAfterUnlock(toolr tool) {
    qs::Prefs& prefs = *services().prefs;
    if (prefs.get_int(unlocked_key(tool), 0) == 1) return;  // unlocked already
    unlocked_afresh.raise(tool);
    switch (tool) {
    case toolr::flintSteel:
    case toolr::axe: ADD::ShowAdMob(); break;
    case toolr::bow: {
        ADD::ShowAdMob();
        GameManager& game = GameManager::Required();
        // The win is given once. Won stays set when the bow locks again, so a later unlock asks
        // for the ad but skips the text and button.
        if (game.WinOriginal || prefs.get_int(PrefKeys::Won, 0) != 0) break;
        set_active(game.WonText, true);
        set_active(game.WonButton, true);
        prefs.set_int(PrefKeys::Won, 1);
        break;
    }
    case toolr::place: start_routine("ShowInterCBAfter", ShowInterCBAfter(1)); break;
    default: break;
    }
}

qs::Routine uneed::ShowInterCBAfter(int32_t time) {
    co_await qs::wait_seconds(time);
    qs::log_info("Showujem Internet modified charboost lebo prave unlockot tool");
    // Read after the wait, so the setting in force at that moment decides. An empty setting passes
    // like "0", "1" and "2"; other values show nothing.
    const std::string& setting = ADD::NaBowe;
    if (setting == "1" || setting == "2" || setting.empty() || setting == "0") AdInterstitial::ShowAppodealVid();
}

void uneed::ShowBowTut() {
    qs::Prefs& prefs = *services().prefs;
    if (prefs.get_int(PrefKeys::BowTutorial, 0) != 0) return;
    start_routine("ShowBowTut", ShowBowTut(4));
    prefs.set_int(PrefKeys::BowTutorial, 1);  // at once: a second call while it shows does nothing
}

// The hint's pointer is taken before the wait and used after it, so the object must last through
// those seconds.
qs::Routine uneed::ShowBowTut(int32_t time) {
    qs::SceneObject* hint = GameManager::Required().BowTut;
    set_active(hint, true);
    co_await qs::wait_seconds(time);
    set_active(hint, false);
}
