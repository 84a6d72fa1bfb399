#include "engine/core/block_pool.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <thread>

namespace {

// Allocates in its destructor: made before the thread's pool, it is destroyed after the pool's
// spare blocks are swept, when the thread no longer pools.
struct LateAllocation {
  std::size_t m_Size = 0;
  void** m_Out = nullptr;
  ~LateAllocation() {
    if (m_Out != nullptr) *m_Out = Engine::BlockPool::Allocate(m_Size);
  }
};

// A block made on a thread whose pool is gone, released on a thread that pools it, is handed out
// again for any size of its class: it must hold the whole class.
TEST(BlockPool, ABlockFromASweptThreadHoldsItsWholeClassWhenPooledElsewhere) {
  for (std::size_t size : {std::size_t{1}, std::size_t{40}, std::size_t{63}, std::size_t{1000}}) {
    SCOPED_TRACE(size);
    void* late = nullptr;
    std::thread([&] {
      thread_local LateAllocation allocation;
      allocation.m_Size = size;
      allocation.m_Out = &late;
      Engine::BlockPool::Release(Engine::BlockPool::Allocate(8), 8);  // starts this thread's pool
    }).join();
    ASSERT_NE(late, nullptr);
    const std::size_t whole = (size + 31) / 32 * 32;
    Engine::BlockPool::Release(Engine::BlockPool::Allocate(whole), whole);  // starts this thread's pool
    Engine::BlockPool::Release(late, size);
    void* again = Engine::BlockPool::Allocate(whole);
    EXPECT_GE(malloc_usable_size(again), whole);
    Engine::BlockPool::Release(again, whole);
  }
}

}  // namespace
