/*
 * Reads each slot's stored count every frame and redraws the slot only when its numbers differ
 * from those last shown. The active tool picks the row of requirements, and a count is stored
 * under the name of its block or mob. Because the values are compared rather than listened for, a
 * change of tool and a new unit collected take the same path.
 */
#include "scene/presentation/requirement_progress.h"

#include <algorithm>
#include <charconv>

#include "core/game_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/render/ui.h"
#include "progression/requirements.h"
#include "scene/layout.h"

namespace {

// "have / need" into `text`, reusing its storage: a few characters stay within the string itself.
void write_count(std::string& text, int32_t have, int32_t need) {
    char digits[32];
    // An int32_t needs at most 11 characters, so 12 are enough here; with the separator and the
    // second number the text takes at most 25 of the 32.
    char* end = std::to_chars(digits, digits + 12, have).ptr;
    *end++ = ' ';
    *end++ = '/';
    *end++ = ' ';
    end = std::to_chars(end, digits + sizeof digits, need).ptr;
    text.assign(digits, end);
}

}  // namespace

void RequirementProgress::on_update() {
    const GameManager* game = GameManager::I();
    const qs::Prefs* prefs = services().prefs;
    const Requirements* row = game ? requirements_of(game->ActiveTool) : nullptr;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const Requirement none;
        const Requirement& wanted = row ? (*row)[k] : none;
        const bool block = wanted.block != blockr::nothing;
        // A slot counts only if it names a block or a mob and the prefs exist; otherwise both
        // numbers become -1, the mark of an empty slot.
        const bool counted = (block || wanted.head != headr::nothing) && prefs;
        const int32_t have = counted ? prefs->get_int(block ? enum_name(wanted.block) : enum_name(wanted.head), 0) : -1;
        show(slots[k], shown_[k], have, counted ? wanted.amount : -1);
    }
}

// An empty slot (need -1) shows nothing of it.
void RequirementProgress::show(Slot& slot, Shown& shown, int32_t have, int32_t need) {
    if (shown.have == have && shown.need == need) return;
    shown = {have, need};
    using namespace layout::requirement_progress;
    const bool used = need >= 0;
    const bool met = used && have >= need;
    if (slot.holder) slot.holder->set_active(used);
    if (slot.tick) slot.tick->object().set_active(met);
    if (slot.count) {
        if (used) write_count(slot.count->text, have, need);
        slot.count->color = met ? met_colour : qs::Color{};
    }
    if (slot.amount) slot.amount->color = met ? met_colour : qs::Color{};
    if (slot.bar) {
        // A need of zero gives a full bar and avoids dividing by zero. The clamp stops a surplus
        // from overrunning: 12 of 10 still gives 1.
        const float share = need > 0 ? std::clamp(float(have) / float(need), 0.0f, 1.0f) : 1.0f;
        const float width = bar_width * share;
        slot.bar->object().get_drawn<qs::UiRect>()->width = width;
        // Shifting by half the missing width keeps the left end still while the bar grows to the
        // right: with a full width of 40, a share of 0.75 gives width 30 and an offset of -5.
        slot.bar->object().transform().set_local_position({(width - bar_width) / 2, 0, 0});
        slot.bar->color = met ? met_colour : bar_fill;
    }
}
