/*
 * Tests the routine that walks a chain of level states, raising a start and an end event for each.
 * A walker component supplies readiness and the level index, scripted actions take a set number of
 * frames, and a log turns every event heard into a line with its level and frame. Each test links
 * its states, starts listening, runs the loop as a routine on the walker and steps frames. The
 * expected lines therefore fix order, timing and payload together.
 */
#include <gtest/gtest.h>

#include "game/core/event_manager.h"
#include "game/core/level_loop_walk.h"
#include "tests/support/test_world.h"

using Zarvo::Core::LevelLoop::State;
using Zarvo::Core::LevelLoop::StateAction;
using Zarvo::Managers::EventListener;
using Zarvo::Managers::EventManager;
using Zarvo::Managers::EventPayload;
using Zarvo::Testing::TestWorld;

namespace {

// Waits a number of frames, then optionally changes the host's level index.
class FramesAction : public StateAction {
 public:
  // The index is borrowed, not owned, and must outlive the routine; null leaves the level alone.
  FramesAction(int _frames, int* _levelIndex = nullptr) : m_Frames(_frames), m_LevelIndex(_levelIndex) {}
  Engine::Routine Action() override {
    for (int i = 0; i < m_Frames; ++i) co_await Engine::NextFrame{};
    // Runs after the waiting but before the state's end event, which is why that event already
    // carries the raised index.
    if (m_LevelIndex) ++*m_LevelIndex;
  }
  // Nothing to restore, as the frame counter lives inside the routine and starts at zero on each
  // run.
  void Reset() override {}

 private:
  int m_Frames;
  int* m_LevelIndex;
};

class Walker : public Engine::Component, public Zarvo::Core::LevelLoop::LevelLoopHost {
 public:
  // Clearing this in mid-walk lets the current state finish but keeps the next one from starting.
  bool m_Ready = true;
  int m_Level = 0;
  bool IsGameReady() const override { return m_Ready; }
  int CurrentLevelIndex() const override { return m_Level; }
};

// Records "<event>:<levelindex>@<frame>" for every event it hears.
class EventLog : public Engine::Component {
 public:
  std::vector<std::string> m_Lines;
  void Listen(const std::string& _name) {
    // Every listener here has the same target, so the running number gives each its own identity
    // on the bus.
    EventManager::StartListening(_name, EventListener::Of(this, ++m_Listeners, [this, _name](const EventPayload& _p) {
      // The fallback of -1 shows up in the line if a payload lacks the index, and cannot be
      // mistaken for level 0.
      const int level = Zarvo::Managers::GetInt(_p, "levelindex", -1);
      m_Lines.push_back(_name + ":" + std::to_string(level) + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }));
  }

 private:
  std::uintptr_t m_Listeners = 0;
};

// Leaves the next state unset for the caller to link. That link does not own its target, so the
// test's own shared pointers must keep the states alive during the walk.
std::shared_ptr<State> MakeState(const std::string& _name, std::shared_ptr<StateAction> _action, float _start = 0,
                                 float _end = 0) {
  auto s = std::make_shared<State>();
  s->SetName(_name);
  s->m_Action = std::move(_action);
  s->m_StartDelay = _start;
  s->m_EndDelay = _end;
  return s;
}

struct LoopFixture : ::testing::Test {
  TestWorld tw;
  EventManager& bus = tw.Create("EventManager").AddComponent<EventManager>();
  Walker& walker = tw.Create("GameManager").AddComponent<Walker>();
  EventLog& log = tw.Create("Log").AddComponent<EventLog>();

  // Call before starting the loop, because the first start event is raised at frame 0 and would be
  // missed.
  void ListenAll(const std::vector<std::string>& _states) {
    for (const auto& s : _states) {
      log.Listen(s + "Start");
      log.Listen(s + "End");
    }
  }
};

}  // namespace

TEST_F(LoopFixture, StatesRaiseStartAndEndWithTheLevelIndexInOrder) {
  auto a = MakeState("Play", std::make_shared<FramesAction>(2));
  auto b = MakeState("NextLevel", std::make_shared<FramesAction>(1, &walker.m_Level));
  auto c = MakeState("LevelClear", std::make_shared<FramesAction>(1), -3.0F);  // negative delay: no wait
  a->m_NextState = b;
  b->m_NextState = c;
  c->m_NextState = a;
  ListenAll({"Play", "NextLevel", "LevelClear"});
  walker.StartRoutine(Zarvo::Core::LevelLoop::RunLevelLoop(walker, a));
  tw.StepFrames(4);
  EXPECT_EQ(log.m_Lines, (std::vector<std::string>{
                             "PlayStart:0@0", "PlayEnd:0@2",            // two frames of action
                             "NextLevelStart:0@2", "NextLevelEnd:1@3",  // the end event carries the new index
                             "LevelClearStart:1@3", "LevelClearEnd:1@4", "PlayStart:1@4",
                         }));
}

TEST_F(LoopFixture, DelaysWaitGameTimeBeforeTheStartAndAfterTheAction) {
  auto a = MakeState("Play", std::make_shared<FramesAction>(0), 0.5F, 0.25F);
  a->m_NextState = a;
  ListenAll({"Play"});
  walker.StartRoutine(Zarvo::Core::LevelLoop::RunLevelLoop(walker, a));
  // Half a second is 30 frames, so after 29 the start event must still be pending; two more bring
  // it.
  tw.StepFrames(29);  // 60 frames a second
  EXPECT_TRUE(log.m_Lines.empty());
  tw.StepFrames(2);
  ASSERT_EQ(log.m_Lines.size(), 1U);
  // Now 43 frames in. With the start near frame 30, one frame of action and 15 of delay, the end
  // falls near 46, which the last five steps pass.
  tw.StepFrames(12);  // the action ends on the next frame, then 15 frames of end delay
  EXPECT_EQ(log.m_Lines.size(), 1U);
  tw.StepFrames(5);
  EXPECT_EQ(log.m_Lines.size(), 2U);
}

TEST_F(LoopFixture, AStateWithoutActionCostsOneFrameAndSaysSo) {
  auto broken = MakeState("LevelSetup", nullptr);
  auto next = MakeState("Play", std::make_shared<FramesAction>(100));
  broken->m_NextState = next;
  ListenAll({"LevelSetup", "Play"});
  walker.StartRoutine(Zarvo::Core::LevelLoop::RunLevelLoop(walker, broken));
  // A single step is enough: the missing action uses up one frame, then the end event and the next
  // state's start share frame 1.
  tw.StepFrame();
  EXPECT_EQ(log.m_Lines, (std::vector<std::string>{"LevelSetupStart:0@0", "LevelSetupEnd:0@1", "PlayStart:0@1"}));
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "[LevelSetup] Action Can Not Be Null"));
}

TEST_F(LoopFixture, NotReadyStopsBeforeTheNextStateButTheCurrentOneEnds) {
  auto a = MakeState("Play", std::make_shared<FramesAction>(3));
  a->m_NextState = a;
  ListenAll({"Play"});
  walker.StartRoutine(Zarvo::Core::LevelLoop::RunLevelLoop(walker, a));
  tw.StepFrame();
  walker.m_Ready = false;
  // Readiness was lost after one of three action frames. The end still comes at frame 3, and
  // although the state links to itself, no second start follows.
  tw.StepFrames(10);
  EXPECT_EQ(log.m_Lines, (std::vector<std::string>{"PlayStart:0@0", "PlayEnd:0@3"}));
}

TEST_F(LoopFixture, AMissingNextStateEndsTheWalkWithAClearLine) {
  auto a = MakeState("Finish", std::make_shared<FramesAction>(1));
  ListenAll({"Finish"});
  walker.StartRoutine(Zarvo::Core::LevelLoop::RunLevelLoop(walker, a));
  tw.StepFrames(3);
  EXPECT_EQ(log.m_Lines.size(), 2U);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "no next state"));
  // The routine has to finish by itself, not linger waiting for a state that will not come.
  EXPECT_EQ(tw.World().GetRoutines().Count(), 0U);
}
