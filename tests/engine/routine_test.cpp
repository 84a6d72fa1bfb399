/*
 * Checks coroutine routines run by a host component: when each kind of wait resumes, how nested
 * routines hand back control, and how routines end. StartRoutine runs the body at once up to its
 * first wait, and later steps happen only as the test steps frames. The routines write to
 * variables of the test through references, so those variables must outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;

namespace {

class Host : public Engine::Component {};

// A routine that notes the frame on which each of its steps ran.
struct Trace {
  std::vector<std::string> m_Steps;
  // An entry reads "what@frame", so one comparison checks both the order and the timing.
  void Note(const std::string& _what, const Engine::Time& _time) {
    m_Steps.push_back(_what + "@" + std::to_string(_time.FrameCount()));
  }
};

// Parameters taken by reference stay references inside the coroutine, so the trace and the world
// must live until it has finished.
Engine::Routine Awaiting(Trace& _trace, Engine::World& _world, int _kind) {
  _trace.Note("begin", _world.GetTime());
  switch (_kind) {
    case 0: co_await Engine::NextFrame{}; break;
    case 1: co_await Engine::EndOfFrame{}; break;
    case 2: co_await Engine::WaitSeconds{0.1}; break;
    case 3: co_await Engine::WaitRealSeconds{0.1}; break;
    default: break;
  }
  _trace.Note("end", _world.GetTime());
}

}  // namespace

TEST(Routines, EachAwaitableResumesWhenDue) {
  struct Case {
    int m_Kind;
    const char* m_Name;
    std::vector<std::string> m_Expected;
  };
  // 60 frames a second: 0.1 s has passed after frame 6.
  const std::vector<Case> cases = {
      {0, "next frame", {"begin@0", "end@1"}},
      {1, "end of frame", {"begin@0", "end@1"}},
      {2, "game seconds", {"begin@0", "end@6"}},
      {3, "real seconds", {"begin@0", "end@6"}},
  };
  for (const Case& c : cases) {
    TestWorld tw;
    Trace trace;
    auto& host = tw.Create("Host").AddComponent<Host>();
    // The routine starts before any frame has run, hence "begin@0". Both NextFrame and EndOfFrame
    // then resume in frame 1; the next test tells them apart.
    host.StartRoutine(Awaiting(trace, tw.World(), c.m_Kind));
    EXPECT_EQ(trace.m_Steps.size(), 1U) << c.m_Name << ": starts at once, up to its first wait";
    tw.StepFrames(10);
    EXPECT_EQ(trace.m_Steps, c.m_Expected) << c.m_Name;
  }
}

TEST(Routines, EndOfFrameResumesAfterTheFramesUpdatesInTheSameFrame) {
  TestWorld tw;
  std::vector<std::string> order;
  struct Updater : Engine::Component {
    std::vector<std::string>* m_Order = nullptr;
    void OnLateUpdate() override { m_Order->push_back("late"); }
  };
  auto& host = tw.Create("Host").AddComponent<Updater>();
  host.m_Order = &order;
  tw.StepFrame();
  // The first frame already noted a "late", so the list is emptied to hold a single frame's order.
  order.clear();
  auto routine = [](std::vector<std::string>& _order) -> Engine::Routine {
    // Moves the routine into the stepped frame first, so that the wait for the end of the frame
    // begins in the middle of it.
    co_await Engine::NextFrame{};
    _order.push_back("after update");
    co_await Engine::EndOfFrame{};
    _order.push_back("end of frame");
  };
  host.StartRoutine(routine(order));
  tw.StepFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"after update", "late", "end of frame"}));
}

TEST(Routines, GameSecondsDoNotAdvanceAtTimeScaleZeroButRealSecondsDo) {
  TestWorld tw;
  auto& host = tw.Create("Host").AddComponent<Host>();
  bool game = false;
  bool real = false;
  // The flag is passed as an argument, not captured. The lambda object is gone after this
  // statement, and a capture would dangle when the routine resumes.
  host.StartRoutine([](bool& _done) -> Engine::Routine {
    co_await Engine::WaitSeconds{0.5};
    _done = true;
  }(game));
  host.StartRoutine([](bool& _done) -> Engine::Routine {
    co_await Engine::WaitRealSeconds{0.5};
    _done = true;
  }(real));
  tw.Time().SetTimeScale(0.0F);
  // 120 frames are 2 s of real time, well past the 0.5 s wait, while game time stands still.
  tw.StepFrames(120);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  tw.Time().SetTimeScale(1.0F);
  // 0.5 s is 30 frames at 60 a second; the extra frame leaves room for rounding in the summed
  // time.
  tw.StepFrames(31);
  EXPECT_TRUE(game);
}

TEST(Routines, ConditionIsCheckedFromTheNextFrame) {
  TestWorld tw;
  auto& host = tw.Create("Host").AddComponent<Host>();
  int flag = 0;
  bool done = false;
  host.StartRoutine([](int& _flag, bool& _done) -> Engine::Routine {
    co_await Engine::WaitUntil{[&_flag] { return _flag == 3; }};
    _done = true;
  }(flag, done));
  // The condition is false in the frames run with flag at 0, 1 and 2. The loop's last increment
  // makes it 3, and the routine notices only in the next step.
  for (flag = 0; flag < 3; ++flag) {
    tw.StepFrame();
    EXPECT_FALSE(done);
  }
  tw.StepFrame();
  EXPECT_TRUE(done);
}

namespace {
Engine::Routine Child(std::vector<std::string>& _log) {
  _log.push_back("child begin");
  co_await Engine::NextFrame{};
  _log.push_back("child end");
}
Engine::Routine Parent(std::vector<std::string>& _log) {
  _log.push_back("parent begin");
  // Awaiting a routine runs it straight away and suspends this one until the child has finished.
  co_await Child(_log);
  _log.push_back("parent end");
}
}  // namespace

TEST(Routines, NestedRoutineRunsAtOnceAndResumesItsParent) {
  TestWorld tw;
  std::vector<std::string> log;
  auto& host = tw.Create("Host").AddComponent<Host>();
  auto handle = host.StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
  EXPECT_TRUE(tw.World().GetRoutines().IsRunning(handle));
  tw.StepFrame();
  // The parent goes on in the same frame in which its child ends, without waiting for another.
  EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
  EXPECT_FALSE(tw.World().GetRoutines().IsRunning(handle));
}

TEST(Routines, StopWhenTheHostIsDestroyedAndRunTheirCleanup) {
  TestWorld tw;
  auto& host = tw.Create("Host").AddComponent<Host>();
  int steps = 0;
  bool cleaned = false;
  host.StartRoutine([](int& _steps, bool& _cleaned) -> Engine::Routine {
    // The loop never ends by itself, so this destructor can run only when the suspended coroutine
    // is destroyed. That makes the flag proof of cleanup.
    struct Guard {
      bool* m_Flag;
      ~Guard() { *m_Flag = true; }
    } guard{&_cleaned};
    for (;;) {
      co_await Engine::NextFrame{};
      ++_steps;
    }
  }(steps, cleaned));
  tw.StepFrames(3);
  EXPECT_EQ(steps, 3);
  host.DestroyObject();
  tw.StepFrame();  // still resumes in the frame of the destroy call
  EXPECT_TRUE(cleaned);
  // Read after the step, because the frame of the destroy call may still add one to the count.
  const int atDestroy = steps;
  tw.StepFrames(3);
  EXPECT_EQ(steps, atDestroy);
  EXPECT_EQ(tw.World().GetRoutines().Count(), 0U);
}

TEST(Routines, ARoutineCanStopItself) {
  TestWorld tw;
  auto& host = tw.Create("Host").AddComponent<Host>();
  int steps = 0;
  host.StartRoutine([](Host& _host, int& _steps) -> Engine::Routine {
    for (;;) {
      ++_steps;
      // The first pass runs inside StartRoutine and the second in the first frame. The stop is
      // called while the routine is running, so the body carries on to its next wait and is not
      // resumed from there.
      if (_steps == 2) _host.StopAllRoutines();
      co_await Engine::NextFrame{};
    }
  }(host, steps));
  tw.StepFrames(5);
  EXPECT_EQ(steps, 2);
}
