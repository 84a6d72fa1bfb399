#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/block_pool.h"

namespace Engine {

class RoutineTask;

// A C++20 coroutine the engine steps. Write `Engine::Routine Foo() { co_await Engine::NextFrame{}; }`
// and start it with Component::StartRoutine, or `co_await` it from another routine to run it nested.
// A routine that has not been started or awaited never runs; dropping it frees it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* m_Task = nullptr;
    std::coroutine_handle<> m_Continuation;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle _self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    // Frames come and go with every started routine.
    static void* operator new(std::size_t _size) { return BlockPool::Allocate(_size); }
    static void operator delete(void* _frame, std::size_t _size) noexcept { BlockPool::Release(_frame, _size); }
  };

  Routine() = default;
  Routine(Routine&& _other) noexcept : m_Handle(std::exchange(_other.m_Handle, {})) {}
  Routine& operator=(Routine&& _other) noexcept {
    if (this != &_other) {
      Release();
      m_Handle = std::exchange(_other.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool IsValid() const { return static_cast<bool>(m_Handle); }
  bool IsDone() const { return !m_Handle || m_Handle.done(); }

  // Awaiting a routine runs it at once, nested, and resumes the caller when it ends.
  struct NestedAwaiter;
  NestedAwaiter operator co_await() && noexcept;

 private:
  friend class RoutineScheduler;
  friend struct NestedAwaiter;
  explicit Routine(Handle _handle) : m_Handle(_handle) {}
  void Release() {
    if (m_Handle) m_Handle.destroy();
    m_Handle = {};
  }
  Handle m_Handle;
};

struct Routine::NestedAwaiter {
  Routine m_Child;
  bool await_ready() const noexcept { return m_Child.IsDone(); }
  std::coroutine_handle<> await_suspend(Handle _parent) noexcept;
  void await_resume() const noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && noexcept { return NestedAwaiter{std::move(*this)}; }

// Identifies a started routine; stays valid (and reads as finished) after the routine ends.
struct RoutineHandle {
  std::uint64_t m_Id = 0;
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };

namespace Detail {
void Suspend(Routine::Handle _leaf, WaitKind _kind, double _seconds, std::function<bool()> _condition);
}

// Resume on the next frame, after the updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle _h) const { Detail::Suspend(_h, WaitKind::NextFrame, 0.0, {}); }
  void await_resume() const noexcept {}
};

// Resume after this frame has been rendered.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle _h) const { Detail::Suspend(_h, WaitKind::EndOfFrame, 0.0, {}); }
  void await_resume() const noexcept {}
};

// Resume once this many seconds of scaled game time have passed (never sooner than the next frame).
struct WaitSeconds {
  double m_Seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle _h) const { Detail::Suspend(_h, WaitKind::GameSeconds, m_Seconds, {}); }
  void await_resume() const noexcept {}
};

// The same in real (unscaled) time.
struct WaitRealSeconds {
  double m_Seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle _h) const { Detail::Suspend(_h, WaitKind::RealSeconds, m_Seconds, {}); }
  void await_resume() const noexcept {}
};

// Resume on the first frame, from the next on, at which the condition holds.
struct WaitUntil {
  std::function<bool()> m_Condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle _h) const { Detail::Suspend(_h, WaitKind::Condition, 0.0, m_Condition); }
  void await_resume() const noexcept {}
};

}  // namespace Engine
