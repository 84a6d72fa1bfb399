#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/quit_signal.h"
#include "engine/core/world.h"
#include "tests/engine/probe.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::Probe;
using Zarvo::Testing::TestWorld;

namespace {

constexpr float kDelta = 1.0F / 60.0F;

// The loop both the headless run and the window run on: it ends on the first of a spent budget, a
// quit asked by the world or a signal, or a frame that says so, and then quits the world.
TEST(FrameLoop, EndsOnTheBudgetOrAQuitAndThenQuitsTheWorld) {
  struct Case {
    const char* m_Name;
    Engine::FrameLoop::Budget m_Budget;
    int m_WorldQuitsAfter;  // steps; -1: never
    int m_FrameStopsAfter;  // steps; -1: never
    bool m_Signal;
    std::int64_t m_Steps;
  };
  for (const Case& c : {Case{"frame budget", {3, -1.0}, -1, -1, false, 3},
                        Case{"no frames", {0, -1.0}, -1, -1, false, 0},
                        // a game second budget counts what the steps have reached, not what they owe
                        Case{"game time", {-1, 0.04}, -1, -1, false, 3},
                        Case{"the world asks", {100, -1.0}, 2, -1, false, 2},
                        Case{"the frame says", {100, -1.0}, -1, 4, false, 4},
                        Case{"a signal", {100, -1.0}, -1, -1, true, 0}}) {
    SCOPED_TRACE(c.m_Name);
    std::vector<std::string> journal;
    TestWorld tw;
    tw.Create("Probe").AddComponent<Probe>(journal);
    if (c.m_Signal) Engine::QuitSignal::Raise();
    Engine::FrameLoop loop(tw.World(), c.m_Budget);
    loop.Run([&] {
      loop.Step(kDelta);
      if (loop.Steps() == c.m_WorldQuitsAfter) tw.World().RequestQuit();
      return loop.Steps() != c.m_FrameStopsAfter;
    });
    EXPECT_EQ(loop.Steps(), c.m_Steps);
    EXPECT_TRUE(loop.Over() || c.m_FrameStopsAfter >= 0);
    Engine::QuitSignal::Clear();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:quit"), 1) << "the quit hooks run once the loop ends";
  }
}

}  // namespace
