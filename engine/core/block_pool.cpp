#include "engine/core/block_pool.h"

#include <array>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_OFF 1
#endif
#endif

namespace Engine {

namespace {

constexpr std::size_t kGrain = 32;          // block sizes are whole multiples of this
constexpr std::size_t kLargest = 1024;      // larger blocks always go to the heap
constexpr std::size_t kSpareBytes = 64 * 1024;  // most spare bytes kept per size
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* m_Next;
};

// Plain data, so that it stays usable while the thread's other objects are being destroyed.
struct Lists {
  std::array<FreeBlock*, kClasses> m_Heads{};
  std::array<std::size_t, kClasses> m_Counts{};
  bool m_Started = false;
  bool m_Gone = false;
};
thread_local Lists t_Lists;

// Frees the thread's spare blocks when it ends; blocks released after that go to the heap.
struct Sweeper {
  ~Sweeper() {
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeBlock* block = t_Lists.m_Heads[c]) {
        t_Lists.m_Heads[c] = block->m_Next;
        std::free(block);
      }
      t_Lists.m_Counts[c] = 0;
    }
    t_Lists.m_Gone = true;
  }
};

std::size_t ClassOf(std::size_t _size) { return (_size + kGrain - 1) / kGrain - 1; }

void* Heap(std::size_t _size) {
  if (void* block = std::malloc(_size == 0 ? 1 : _size)) return block;
  throw std::bad_alloc();
}

#ifndef ENGINE_POOL_OFF
bool Pooled(std::size_t _size) { return _size > 0 && _size <= kLargest && !t_Lists.m_Gone; }
#endif

}  // namespace

void* BlockPool::Allocate(std::size_t _size) {
#ifndef ENGINE_POOL_OFF
  if (_size > 0 && _size <= kLargest) {
    const std::size_t c = ClassOf(_size);
    if (!t_Lists.m_Gone) {
      if (!t_Lists.m_Started) {
        thread_local Sweeper sweeper;
        t_Lists.m_Started = true;
      }
      if (FreeBlock* block = t_Lists.m_Heads[c]) {
        t_Lists.m_Heads[c] = block->m_Next;
        --t_Lists.m_Counts[c];
        return block;
      }
    }
    // Always the whole class, even from a swept thread: the block may be released on a thread
    // that pools it, and handed out again for any size of its class.
    return Heap((c + 1) * kGrain);
  }
#endif
  return Heap(_size);
}

void BlockPool::Release(void* _block, std::size_t _size) noexcept {
  if (_block == nullptr) return;
#ifndef ENGINE_POOL_OFF
  if (Pooled(_size) && t_Lists.m_Started) {
    const std::size_t c = ClassOf(_size);
    if ((t_Lists.m_Counts[c] + 1) * (c + 1) * kGrain <= kSpareBytes) {
      auto* block = static_cast<FreeBlock*>(_block);
      block->m_Next = t_Lists.m_Heads[c];
      t_Lists.m_Heads[c] = block;
      ++t_Lists.m_Counts[c];
      return;
    }
  }
#endif
  std::free(_block);
}

std::size_t BlockPool::SpareCount() noexcept {
  std::size_t count = 0;
  for (std::size_t c : t_Lists.m_Counts) count += c;
  return count;
}

}  // namespace Engine
