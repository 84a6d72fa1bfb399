#pragma once

// Counts the heap allocations an executable makes through operator new. Include this in exactly
// one source file of the executable: it replaces the global operator new and delete there. Under
// the address sanitizer, which keeps its own, nothing is replaced and nothing is counted.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZARVO_COUNTING_NEW 0
#else
#define ZARVO_COUNTING_NEW 1
#endif

namespace Zarvo::Testing {

inline std::atomic<std::uint64_t> g_Allocations{0};

// Allocations since the executable started.
inline std::uint64_t AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }

inline void* CountedAllocation(std::size_t _size, bool _throws) {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  void* block = std::malloc(_size == 0 ? 1 : _size);
  if (block == nullptr && _throws) throw std::bad_alloc();
  return block;
}

}  // namespace Zarvo::Testing

#if ZARVO_COUNTING_NEW
void* operator new(std::size_t _size) { return Zarvo::Testing::CountedAllocation(_size, true); }
void* operator new[](std::size_t _size) { return Zarvo::Testing::CountedAllocation(_size, true); }
void* operator new(std::size_t _size, const std::nothrow_t&) noexcept {
  return Zarvo::Testing::CountedAllocation(_size, false);
}
void* operator new[](std::size_t _size, const std::nothrow_t&) noexcept {
  return Zarvo::Testing::CountedAllocation(_size, false);
}
void operator delete(void* _p) noexcept { std::free(_p); }
void operator delete[](void* _p) noexcept { std::free(_p); }
void operator delete(void* _p, std::size_t) noexcept { std::free(_p); }
void operator delete[](void* _p, std::size_t) noexcept { std::free(_p); }
#endif
