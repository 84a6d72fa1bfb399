/*
 * Feeds hand-made SDL events to the gesture input and checks what its signals report.
 * HandleSdlEvent queues finger events, and the next frame turns them into gestures that the
 * fixture writes to its journal, so a test feeds events, steps the world and then compares. A
 * touch opens with down, may become a tap or a drag, and closes with touchup and then fingerup.
 * Losing the focus does not wait for a frame: it ends the open touches at once. The last test uses
 * a GestureSignal alone, to check changes to its handlers during a call.
 */
#include <gtest/gtest.h>

#include "tests/input/gesture_fixture.h"

using Strings = std::vector<std::string>;
using Zarvo::Testing::GestureFixture;

namespace {

// GestureFixture is no googletest class, so it is joined to one here. Each test gets a fresh
// object, and with it a new world and an empty journal.
class Gestures : public ::testing::Test, public GestureFixture {};

TEST_F(Gestures, MouseTapFromSdlEventsPicksTheColliderUnderIt) {
  const glm::vec2 atGear = WindowPointOf({1.0F, 2.0F, 0.0F});
  EXPECT_TRUE(Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, atGear)));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, Strings{"down Gear"});
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, atGear));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down Gear", "tap Gear", "touchup Gear", "fingerup Gear"}));

  m_Journal.clear();
  const glm::vec2 empty = WindowPointOf({-1.0F, -2.0F, 0.0F});
  // Press and release arrive within one frame and must still give the whole sequence, so the
  // events are taken in order and not reduced to the last state.
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, empty));
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, empty));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down -", "tap -", "touchup -", "fingerup -"})) << "nothing there to pick";
}

TEST_F(Gestures, TouchDragFromSdlEventsKeepsThePickedObjectAndReportsScreenPositions) {
  const glm::vec2 from = WindowPointOf({1.0F, 2.0F, 0.0F});  // (732, 576) on the screen: y up
  Input().HandleSdlEvent(Touch(SDL_FINGERDOWN, 7, from));
  m_World.StepFrame();
  Input().HandleSdlEvent(Touch(SDL_FINGERMOTION, 7, from + glm::vec2(5.0F, 0.0F)));  // within the threshold
  m_World.StepFrame();
  // The window point becomes (772, 676), which is 1920 - 676 = 1244 on the screen. It lies about
  // 108 pixels from the gear's centre, outside its radius of 0.5 units or 96 pixels, yet the drag
  // still names the gear: the pick is made at the press and kept.
  Input().HandleSdlEvent(Touch(SDL_FINGERMOTION, 7, from + glm::vec2(40.0F, 100.0F)));
  m_World.StepFrame();
  m_World.StepFrame();  // no movement, no drag
  // The release is 20 pixels further right than the last motion, so one more drag, at 792, is
  // reported before the touch ends.
  Input().HandleSdlEvent(Touch(SDL_FINGERUP, 7, from + glm::vec2(60.0F, 100.0F)));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down Gear", "dragstart Gear", "drag Gear 772,1244", "drag Gear 792,1244",
                                "touchup Gear", "fingerup Gear"}));
}

TEST_F(Gestures, TheInterfaceHitTestMarksTouchesThatBeginOverIt) {
  // The bottom 300 pixels of the screen are interface (screen y up, so window y beyond 1620).
  Input().SetInterfaceHitTest([](const glm::vec2& _p) { return _p.y < 300.0F; });
  // Window y 1800 is screen y 120, inside the strip. The motion goes to screen y 920, outside it,
  // and the flag stays. The second touch starts on the gear at screen y 1344 and gets a flag of
  // its own.
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, {540.0F, 1800.0F}));
  Input().HandleSdlEvent(Mouse(SDL_MOUSEMOTION, {540.0F, 1000.0F}));
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, {540.0F, 1000.0F}));
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, WindowPointOf({1.0F, 2.0F, 0.0F})));
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, WindowPointOf({1.0F, 2.0F, 0.0F})));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down - ui", "dragstart - ui", "drag - ui 540,920", "touchup - ui", "fingerup - ui",
                                "down Gear", "tap Gear", "touchup Gear", "fingerup Gear"}))
      << "the flag is where the touch began";
  EXPECT_TRUE(Input().IsOverInterface({10.0F, 10.0F}));
  Input().SetInterfaceHitTest({});
  EXPECT_FALSE(Input().IsOverInterface({10.0F, 10.0F})) << "without a hit test nothing is interface";
}

TEST_F(Gestures, AHeldFingerIsNoTapAndTheTapTimeIsRealTime) {
  const glm::vec2 p = WindowPointOf({1.0F, 2.0F, 0.0F});
  // At four times the speed 0.2 s of real time is 0.8 s of game time. That is more than the 0.5 s
  // hold refused below, so a limit measured in game time would refuse this tap too.
  m_World.Time().SetTimeScale(4.0F);
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, p));
  m_World.StepRealSeconds(0.2);
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, p));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down Gear", "tap Gear", "touchup Gear", "fingerup Gear"}))
      << "0.2 s of real time is a tap, however fast the game runs";

  m_Journal.clear();
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, p));
  m_World.StepRealSeconds(0.5);
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, p));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down Gear", "touchup Gear", "fingerup Gear"}));
}

// A release the window may never get once it lost its focus: every touch ends there, cancelled,
// without a tap; the late release and a press queued before the loss do nothing.
TEST_F(Gestures, LosingTheFocusEndsEveryTouchCancelledWithoutATap) {
  const glm::vec2 p = WindowPointOf({1.0F, 2.0F, 0.0F});
  std::vector<bool> cancelled;
  // A second handler next to the journal's, because the journal does not record whether a touch
  // was cancelled.
  Input().FingerUp().Connect(nullptr, [&](const Engine::Finger& _f) { cancelled.push_back(_f.m_IsCancelled); });
  Input().HandleSdlEvent(Touch(SDL_FINGERDOWN, 7, p));
  // The mouse and touch 7 are at the same point but count as two fingers, hence two downs and two
  // cancelled ends.
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, p));
  m_World.StepFrame();
  Input().HandleSdlEvent(Touch(SDL_FINGERDOWN, 8, p));  // still queued when the focus goes
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The answer is false although the event is acted on: it tells whether the event was a finger's.
  // The checks that follow come before any frame, so the touches must end inside this call.
  EXPECT_FALSE(Input().HandleSdlEvent(focus));
  EXPECT_TRUE(Input().GetFingers().empty());
  EXPECT_EQ(cancelled, (std::vector<bool>{true, true}));
  // Were the press of touch 8 still queued, this frame would add a third down to the journal.
  m_World.StepFrame();
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, p));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, (Strings{"down Gear", "down Gear", "touchup Gear", "fingerup Gear", "touchup Gear", "fingerup Gear"}));
  // A release the player makes stays an uncancelled one.
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, p));
  m_World.StepFrame();
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, p));
  m_World.StepFrame();
  EXPECT_EQ(cancelled.back(), false);
}

TEST_F(Gestures, SdlEventsThatAreNoFingerAreIgnored) {
  const glm::vec2 p(100.0F, 100.0F);
  EXPECT_FALSE(Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, p, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(Input().HandleSdlEvent(Mouse(SDL_MOUSEMOTION, p, 0))) << "moving without the button";
  // SDL can send a mouse event as well for a touch and marks it with this id. Taking both would
  // make two fingers out of one.
  SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, p);
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(Input().HandleSdlEvent(fromTouch)) << "SDL's copy of a touch";
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(Input().HandleSdlEvent(key));
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, p));  // an up without a down
  m_World.StepFrames(2);
  EXPECT_TRUE(m_Journal.empty());
}

TEST_F(Gestures, SeveralFingersAreNumberedAndReportedTogether) {
  // Holds one entry for each report, with the numbers of the fingers in it. The presses add none.
  std::vector<std::vector<int>> moved;
  Input().FingersMoved().Connect(nullptr, [&](const std::vector<Engine::Finger>& _fingers) {
    std::vector<int> indices;
    for (const auto& f : _fingers) indices.push_back(f.m_Index);
    moved.push_back(indices);
  });
  Input().HandleSdlEvent(Touch(SDL_FINGERDOWN, 100, {100.0F, 100.0F}));
  Input().HandleSdlEvent(Touch(SDL_FINGERDOWN, 200, {500.0F, 500.0F}));
  m_World.StepFrame();
  ASSERT_EQ(Input().GetFingers().size(), 2U);
  EXPECT_EQ(Input().GetFingers()[1].m_Index, 1);
  // Only the second finger moves, but the report lists both. In the frame after it there is no
  // report, and the finger's delta is back to 0.
  Input().HandleSdlEvent(Touch(SDL_FINGERMOTION, 200, {520.0F, 500.0F}));
  m_World.StepFrame();
  m_World.StepFrame();
  EXPECT_EQ(moved, (std::vector<std::vector<int>>{{0, 1}})) << "one report, in the frame something moved";
  EXPECT_FLOAT_EQ(Input().GetFingers()[1].GetScreenDelta().x, 0.0F);
  // The release comes first in the queue, so number 0 is free when the new finger arrives. The new
  // finger stands second in the list but has number 0: a place in the list is not a finger's
  // number.
  Input().HandleSdlEvent(Touch(SDL_FINGERUP, 100, {100.0F, 100.0F}));
  Input().HandleSdlEvent(Touch(SDL_FINGERDOWN, 300, {900.0F, 900.0F}));
  m_World.StepFrame();
  ASSERT_EQ(Input().GetFingers().size(), 2U);
  EXPECT_EQ(Input().GetFingers()[1].m_Index, 0) << "the lowest free number";
}

TEST_F(Gestures, PickLayersLimitWhatAFingerPicks) {
  auto& physics = Engine::PhysicsWorld::Of(m_World.World());
  const int ui = physics.GetLayers().Define("Board");
  // The gear is not on this layer yet, so the press finds nothing although it is right on the
  // collider.
  Input().SetPickLayers(Engine::LayerMask::Of(ui));
  const glm::vec2 p = WindowPointOf({1.0F, 2.0F, 0.0F});
  Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, p));
  m_World.StepFrame();
  EXPECT_EQ(m_Journal, Strings{"down -"});
  m_Gear->SetLayer(ui);
  // Asks for a pick directly, since the finger already down keeps what it found at its press. Pick
  // wants screen coordinates, so the window point is converted first.
  EXPECT_EQ(Input().Pick({Input().WindowToScreen(p)}).Get(), m_Gear);
}

// Counts taps until its object dies.
class TapCounter : public Engine::Component {
 public:
  explicit TapCounter(int& _count) : m_Count(&_count) {}

 protected:
  // Connecting here and disconnecting in OnDisable with the stored id keeps a single connection
  // however often the owner is switched. A connection left behind would count a tap twice after
  // the owner is enabled again.
  void OnEnable() override {
    m_Connection = Engine::GestureInput::Of(GetWorld()).FingerTap().Connect(this, [this](const Engine::Finger&) {
      ++*m_Count;
    });
  }
  void OnDisable() override { Engine::GestureInput::Of(GetWorld()).FingerTap().Disconnect(m_Connection); }

 private:
  int* m_Count;
  std::uint64_t m_Connection = 0;
};

TEST_F(Gestures, HandlersOfDisabledOrDestroyedOwnersAreNotCalled) {
  int count = 0;
  auto& owner = m_World.Create("Owner");
  owner.AddComponent<TapCounter>(count);
  auto tap = [&] {
    Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, {10.0F, 10.0F}));
    Input().HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, {10.0F, 10.0F}));
    m_World.StepFrame();
  };
  tap();
  EXPECT_EQ(count, 1);
  owner.SetActive(false);
  tap();
  EXPECT_EQ(count, 1);
  owner.SetActive(true);
  tap();
  EXPECT_EQ(count, 2);

  // A handler whose owner is gone without disconnecting is dropped.
  int orphan = 0;
  auto& other = m_World.Create("Other");
  // The owner is given to Connect and nothing disconnects later, so the signal itself has to
  // notice that the owner is gone.
  Input().FingerTap().Connect(&other, [&](const Engine::Finger&) { ++orphan; });
  other.Destroy();
  m_World.StepFrame();
  tap();
  EXPECT_EQ(orphan, 0);
}

TEST(GestureSignal, HandlersMayDisconnectThemselvesAndConnectOthersWhileCalled) {
  Engine::GestureSignal<int> signal;
  std::vector<std::string> calls;
  Engine::GestureSignal<int>::Id first = 0;
  Engine::GestureSignal<int>::Id second = 0;
  // Goes on using its captures after disconnecting itself, so the signal must keep a handler alive
  // until it returns. The ids are captured by reference because they are filled in only after this
  // lambda is made. Emit(1) calls this handler alone; the one it adds waits for Emit(2), and is
  // the only one left.
  first = signal.Connect(nullptr, [&](int _v) {
    calls.push_back("first " + std::to_string(_v));
    signal.Disconnect(first);
    signal.Disconnect(second);  // not called in this emission either
    signal.Connect(nullptr, [&](int _w) { calls.push_back("late " + std::to_string(_w)); });
  });
  second = signal.Connect(nullptr, [&](int _v) { calls.push_back("second " + std::to_string(_v)); });
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(calls, (Strings{"first 1", "late 2"}));
  EXPECT_EQ(signal.Count(), 1U);
}

}  // namespace
