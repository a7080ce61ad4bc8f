// The mine counter: swings at the current block or mob since it was last collected. Writing
// through NumberOfMines applies the collect rule; writing numberOfMines directly does not.
#pragma once

#include <cstdint>

class BlockData {
public:
    int32_t numberOfMines = 0;

    int32_t NumberOfMines() const { return numberOfMines; }
    void NumberOfMines(int32_t value);
};
