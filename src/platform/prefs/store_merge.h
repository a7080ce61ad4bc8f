// What a key of the store holds after this copy changed it while another program changed the file
// under it: both changes kept where they can be (two counts moved from the same start add up),
// this copy's where they cannot.
#pragma once

#include <optional>

#include "platform/prefs/memory_prefs.h"

namespace qs {

// `base` is what the file held when this copy last read or wrote the key, `ours` what this copy
// holds now, `theirs` what the file holds now (none: no such row, or none the store can read).
// Integers moved on both sides become `theirs` plus this copy's change, never below 0 when
// neither side is below 0; a missing base counts as 0. Anything else keeps `ours`.
MemoryPrefs::Value merged_value(const std::optional<MemoryPrefs::Value>& base, const MemoryPrefs::Value& ours,
                                const std::optional<MemoryPrefs::Value>& theirs);

}  // namespace qs
