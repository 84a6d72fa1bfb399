#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace Engine {

// One started routine: the root coroutine, the innermost coroutine now waiting, and what it waits for.
class RoutineTask {
 public:
  static void* operator new(std::size_t _size) { return BlockPool::Allocate(_size); }
  static void operator delete(void* _task, std::size_t _size) noexcept { BlockPool::Release(_task, _size); }

  std::uint64_t m_Id = 0;
  class RoutineScheduler* m_Scheduler = nullptr;
  Routine m_Root;
  std::coroutine_handle<> m_Leaf;
  Handle m_Host;
  WaitKind m_Wait = WaitKind::None;
  double m_Deadline = 0.0;
  std::function<bool()> m_Condition;
  std::uint64_t m_SuspendFrame = 0;
  bool m_SuspendedAtEndOfFrame = false;
  bool m_Done = false;
  bool m_Failed = false;
  bool m_Running = false;
  bool m_StopRequested = false;
};

// Steps every routine of a world. Frames are destroyed when a routine ends, is stopped, or its host
// dies; a routine never resumes after its host is gone.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& _time) : m_Time(&_time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine _routine, Handle _host);
  void Stop(RoutineHandle _handle);
  void StopAllFor(Handle _host);
  // Stops the routines whose host no longer resolves.
  void StopOrphans();
  bool IsRunning(RoutineHandle _handle) const;

  void ResumeFrameWaits();
  void ResumeEndOfFrame();
  std::size_t Count() const { return m_ById.size(); }

  // Called from the awaiters.
  void OnSuspend(RoutineTask& _task, std::coroutine_handle<> _leaf, WaitKind _kind, double _seconds,
                 std::function<bool()> _condition);

 private:
  void Resume(RoutineTask& _task);
  void Finish(RoutineTask& _task);
  void Compact();

  const Time* m_Time;
  std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
  std::unordered_map<std::uint64_t, RoutineTask*, std::hash<std::uint64_t>, std::equal_to<>,
                     PoolAllocator<std::pair<const std::uint64_t, RoutineTask*>>>
      m_ById;
  std::uint64_t m_NextId = 1;
  bool m_InEndOfFrame = false;
  bool m_NeedsCompact = false;
  int m_Iterating = 0;
};

}  // namespace Engine
