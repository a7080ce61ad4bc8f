// Counts heap allocations made through operator new, for the programs that link
// allocation_counter.cpp (it replaces the global operator new).
#pragma once

#include <cstdint>

uint64_t heap_allocations();
