/*
 * Passes control between nested coroutines by symmetric transfer: awaiting a child jumps straight
 * into it, and its end jumps back to the parent. The frames of a chain share one RoutineTask,
 * whose m_Leaf is moved to the coroutine that must be resumed next.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle _self) noexcept {
  promise_type& promise = _self.promise();
  RoutineTask* task = promise.m_Task;
  // After a failure the parent is not resumed: the task is marked done and control returns to
  // whoever called resume, so the whole chain ends with the child.
  if (promise.m_Continuation && task != nullptr && !task->m_Failed) {
    task->m_Leaf = promise.m_Continuation;
    return promise.m_Continuation;
  }
  if (task != nullptr) task->m_Done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    // Rethrowing the current exception is how its type, and so its message, is recovered.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Exception("Routine stopped by an exception: " + what);
  if (m_Task != nullptr) m_Task->m_Failed = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle _parent) noexcept {
  promise_type& child = m_Child.m_Handle.promise();
  child.m_Task = _parent.promise().m_Task;
  child.m_Continuation = _parent;
  if (child.m_Task != nullptr) child.m_Task->m_Leaf = m_Child.m_Handle;
  return m_Child.m_Handle;
}

namespace Detail {
void Suspend(Routine::Handle _leaf, WaitKind _kind, double _seconds, std::function<bool()> _condition) {
  RoutineTask* task = _leaf.promise().m_Task;
  if (task == nullptr || task->m_Scheduler == nullptr) return;  // a routine run by hand: it just stays suspended
  task->m_Scheduler->OnSuspend(*task, _leaf, _kind, _seconds, std::move(_condition));
}
}  // namespace Detail

}  // namespace Engine
