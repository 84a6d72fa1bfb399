/*
 * Forwards to the counter that the test support code keeps.
 */
#include "bench/allocation_counter.h"

#include "tests/support/counting_new.h"

std::uint64_t Zarvo::Bench::AllocationCount() { return Zarvo::Testing::AllocationCount(); }
