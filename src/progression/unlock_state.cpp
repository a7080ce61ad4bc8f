/*
 * Turns a tool into its prefs key and reads the unlock answer stored there.
 */
#include "progression/unlock_state.h"

#include <array>
#include <stdexcept>

#include "core/pref_keys.h"
#include "platform/prefs/prefs.h"

const std::string& unlocked_key(toolr tool) {
    if (!is_declared(tool)) throw std::out_of_range("tool");
    // Built on the first valid call and kept until exit, so the returned references stay good.
    static const auto keys = [] {
        std::array<std::string, enum_count<toolr>()> made;
        for (int i = 0; i < enum_count<toolr>(); ++i) made[std::size_t(i)] = PrefKeys::unlocked(toolr(i));
        return made;
    }();
    return keys[std::size_t(tool)];
}

// `nothing` and values outside the enumeration are no tool to use.
bool tool_usable(const qs::Prefs& prefs, toolr tool) {
    if (tool == toolr::pickaxe) return true;
    // Must precede unlocked_key, which throws for undeclared values.
    if (tool == toolr::nothing || !is_declared(tool)) return false;
    return prefs.get_int(unlocked_key(tool), 0) == 1;
}
