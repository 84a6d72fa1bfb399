#pragma once

#include <cstdint>

namespace Zarvo::Bench {

// Heap allocations made through operator new since the benchmark executable started (this
// executable replaces the global operator new to count them).
std::uint64_t AllocationCount();

}  // namespace Zarvo::Bench
