#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_Allocations{0};

void* Allocate(std::size_t _size) {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(_size == 0 ? 1 : _size)) return p;
  throw std::bad_alloc();
}
}  // namespace

std::uint64_t Zarvo::Bench::AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t _size) { return Allocate(_size); }
void* operator new[](std::size_t _size) { return Allocate(_size); }
void* operator new(std::size_t _size, const std::nothrow_t&) noexcept {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(_size == 0 ? 1 : _size);
}
void* operator new[](std::size_t _size, const std::nothrow_t&) noexcept {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(_size == 0 ? 1 : _size);
}
void operator delete(void* _p) noexcept { std::free(_p); }
void operator delete[](void* _p) noexcept { std::free(_p); }
void operator delete(void* _p, std::size_t) noexcept { std::free(_p); }
void operator delete[](void* _p, std::size_t) noexcept { std::free(_p); }
