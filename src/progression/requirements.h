// What each tool needs before it can be used: up to three collected blocks or mobs, with amounts.
// The pickaxe needs nothing and has no row.
#pragma once

#include <array>
#include <cstdint>

#include "core/enums.h"

struct Requirement {
    blockr block = blockr::nothing;  // a block slot, or nothing
    headr head = headr::nothing;     // a mob slot, or nothing
    int32_t amount = 0;
};

using Requirements = std::array<Requirement, 3>;

// The row of `tool`, or none for the pickaxe and for values that are not tools of the table.
const Requirements* requirements_of(toolr tool);
