/*
 * Runs a started routine at once up to its first wait, then resumes it from two passes, one for
 * frame, time and condition waits and one for end-of-frame waits. Resume enters m_Leaf, and the
 * engine awaiter it reaches calls OnSuspend, which records what the passes test. m_Tasks owns the
 * tasks, while m_ById drops a routine as soon as it finishes. The finished task itself stays in
 * m_Tasks until m_Iterating is zero, because the loops hold indices and references into that
 * vector.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

namespace Engine {

namespace {
// In seconds: with a deadline of 0.2, a clock at 0.1999995 counts as there, one at 0.1999 does
// not.
constexpr double kDeadlineTolerance = 1e-6;
}

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed here while the scheduler is still whole, since their locals may stop others.
  for (auto& task : m_Tasks) {
    task->m_Done = true;
    task->m_Root = Routine();
  }
  m_Tasks.clear();
  m_ById.clear();
}

RoutineHandle RoutineScheduler::Start(Routine _routine, Handle _host) {
  // The empty handle has id 0, which no task gets since ids start at 1, so it reads as not
  // running.
  if (!_routine.IsValid() || _routine.IsDone()) return {};
  auto task = std::make_unique<RoutineTask>();
  RoutineTask& t = *task;
  t.m_Id = m_NextId++;
  t.m_Scheduler = this;
  t.m_Host = _host;
  t.m_Root = std::move(_routine);
  // Must be set before the first resume, as the awaiters find the scheduler through the promise.
  t.m_Root.m_Handle.promise().m_Task = &t;
  t.m_Leaf = t.m_Root.m_Handle;
  m_ById.emplace(t.m_Id, &t);
  m_Tasks.push_back(std::move(task));
  const RoutineHandle handle{t.m_Id};
  Resume(t);  // may finish and free the task
  return handle;
}

void RoutineScheduler::OnSuspend(RoutineTask& _task, std::coroutine_handle<> _leaf, WaitKind _kind, double _seconds,
                                 std::function<bool()> _condition) {
  _task.m_Leaf = _leaf;
  _task.m_Wait = _kind;
  _task.m_SuspendFrame = m_Time->FrameCount();
  _task.m_SuspendedAtEndOfFrame = m_InEndOfFrame;
  _task.m_Condition = std::move(_condition);
  if (_kind == WaitKind::GameSeconds) _task.m_Deadline = m_Time->GameTime() + _seconds;
  if (_kind == WaitKind::RealSeconds) _task.m_Deadline = m_Time->RealTime() + _seconds;
}

void RoutineScheduler::Resume(RoutineTask& _task) {
  // Both passes skip None, so a routine that suspends without calling OnSuspend is not resumed by
  // them.
  _task.m_Wait = WaitKind::None;
  // While this is set, Stop only leaves a request, so no frame is destroyed under its own running
  // code and _task still exists when resume returns.
  _task.m_Running = true;
  _task.m_Leaf.resume();
  _task.m_Running = false;
  if (_task.m_Done || _task.m_StopRequested) Finish(_task);
}

void RoutineScheduler::Finish(RoutineTask& _task) {
  // Erasing the id first makes this run once: a destructor in the dying frames that stops the same
  // routine finds nothing.
  if (m_ById.erase(_task.m_Id) == 0) return;
  _task.m_Done = true;
  _task.m_Wait = WaitKind::None;
  _task.m_Condition = nullptr;
  _task.m_Root = Routine();  // destroys the whole chain of frames
  m_NeedsCompact = true;
  if (m_Iterating == 0) Compact();
}

void RoutineScheduler::Compact() {
  if (!m_NeedsCompact || m_Iterating > 0) return;
  std::erase_if(m_Tasks, [](const std::unique_ptr<RoutineTask>& _t) { return _t->m_Done; });
  m_NeedsCompact = false;
}

void RoutineScheduler::Stop(RoutineHandle _handle) {
  auto it = m_ById.find(_handle.m_Id);
  if (it == m_ById.end()) return;
  RoutineTask& task = *it->second;
  if (task.m_Running) {
    task.m_StopRequested = true;  // it finishes when it next suspends
    return;
  }
  Finish(task);
}

void RoutineScheduler::StopAllFor(Handle _host) {
  ++m_Iterating;
  // The size is read anew each turn, so a routine that a destroyed frame starts for this host is
  // stopped too.
  for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
    RoutineTask& task = *m_Tasks[i];
    if (!task.m_Done && task.m_Host == _host) Stop(RoutineHandle{task.m_Id});
  }
  --m_Iterating;
  Compact();
}

void RoutineScheduler::StopOrphans() {
  ++m_Iterating;
  for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
    RoutineTask& task = *m_Tasks[i];
    if (!task.m_Done && ObjectRegistry::Resolve(task.m_Host) == nullptr) Stop(RoutineHandle{task.m_Id});
  }
  --m_Iterating;
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle _handle) const { return m_ById.contains(_handle.m_Id); }

void RoutineScheduler::ResumeFrameWaits() {
  const std::uint64_t frame = m_Time->FrameCount();
  const double gameTime = m_Time->GameTime();
  const double realTime = m_Time->RealTime();
  ++m_Iterating;
  const std::size_t count = m_Tasks.size();  // routines started during this pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& task = *m_Tasks[i];
    // A wait begun in frame 7 is first looked at in frame 8, even for zero seconds or a condition
    // that already holds.
    if (task.m_Done || task.m_SuspendFrame >= frame) continue;
    bool ready = false;
    switch (task.m_Wait) {
      case WaitKind::NextFrame: ready = true; break;
      // Totals sum float deltas: 0.02 s frames reach 0.2 s a hair short, which must not cost a frame.
      case WaitKind::GameSeconds: ready = gameTime + kDeadlineTolerance >= task.m_Deadline; break;
      case WaitKind::RealSeconds: ready = realTime + kDeadlineTolerance >= task.m_Deadline; break;
      case WaitKind::Condition: ready = !task.m_Condition || task.m_Condition(); break;
      case WaitKind::None:
      case WaitKind::EndOfFrame: break;
    }
    if (ready && !task.m_Done) Resume(task);
  }
  --m_Iterating;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const std::uint64_t frame = m_Time->FrameCount();
  m_InEndOfFrame = true;
  ++m_Iterating;
  const std::size_t count = m_Tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& task = *m_Tasks[i];
    if (task.m_Done || task.m_Wait != WaitKind::EndOfFrame) continue;
    // A routine that waits again from within this pass is held until the next frame's pass; one
    // that began waiting earlier in the same frame, during the updates, goes on now.
    if (task.m_SuspendFrame == frame && task.m_SuspendedAtEndOfFrame) continue;
    Resume(task);
  }
  --m_Iterating;
  m_InEndOfFrame = false;
  Compact();
}

}  // namespace Engine
