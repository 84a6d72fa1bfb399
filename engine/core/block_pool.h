#pragma once

#include <cstddef>
#include <new>

namespace Engine {

// Recycles the small blocks of objects made and dropped many times a second (tweens, routine
// frames and their tasks), so that a steady frame asks the heap for nothing. Each thread keeps its
// own lists; a thread's spare blocks are freed when it ends. Under the address sanitizer every
// block goes to the heap, so a use after free is still caught.
class BlockPool {
 public:
  static void* Allocate(std::size_t _size);
  static void Release(void* _block, std::size_t _size) noexcept;
  // Spare blocks this thread holds (for tests).
  static std::size_t SpareCount() noexcept;
};

// The pool as an allocator for standard containers whose nodes come and go (a map's entries).
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t _count) { return static_cast<T*>(BlockPool::Allocate(_count * sizeof(T))); }
  void deallocate(T* _block, std::size_t _count) noexcept { BlockPool::Release(_block, _count * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Engine
