/*
 * Merges one key three ways without touching any file: early returns settle the cases where this
 * copy's value stands, and only integers reach the sum.
 */
#include "platform/prefs/store_merge.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qs {

MemoryPrefs::Value merged_value(const std::optional<MemoryPrefs::Value>& base, const MemoryPrefs::Value& ours,
                                const std::optional<MemoryPrefs::Value>& theirs) {
    if (theirs == base || !theirs || *theirs == ours) return ours;
    const int* our_number = std::get_if<int>(&ours);
    const int* their_number = std::get_if<int>(&*theirs);
    const int* base_number = base ? std::get_if<int>(&*base) : nullptr;
    if (!our_number || !their_number || (base && !base_number)) return ours;
    // Summed in 64 bits because ints could overflow: base 5, ours 7, theirs 9 give 11.
    std::int64_t sum = std::int64_t(*their_number) + *our_number - (base_number ? *base_number : 0);
    // Base 10, ours 2, theirs 3 sum to -5, held at 0.
    std::int64_t lowest = *our_number >= 0 && *their_number >= 0 ? 0 : std::numeric_limits<int>::min();
    return int(std::clamp<std::int64_t>(sum, lowest, std::numeric_limits<int>::max()));
}

}  // namespace qs
