#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/economy/boost_auto_click.h"
#include "game/economy/boost_income.h"
#include "game/economy/boost_speed.h"
#include "game/economy/pop_up_queue.h"
#include "game/ui/rank_panel.h"
#include "game/ui/settings_bar.h"
#include "tests/boosts/boosts_fixture.h"

using Zarvo::Testing::BoostsFixture;
using Zarvo::UI::BaseBoost;
using Zarvo::UI::PopUpQueue;

namespace {

struct PopUpQueueTest : BoostsFixture {
  void Finger(Engine::PointerEvent::Kind _kind, const glm::vec2& _window, std::int64_t _pointer = 1) {
    Engine::GestureInput::Of(tw.World()).Push({_kind, _pointer, _window});
    tw.StepFrame();
  }
  // The boost's offer popup is due now (its first-time popup not seen yet).
  void FirstTimeDue(BaseBoost& _boost) {
    Record(_boost).m_ShownCounter = 0;
    _boost.m_Timer = _boost.m_Cooldown;
  }
  static bool Open(const BaseBoost& _boost) { return _boost.m_BoostPopUp->m_isActive; }
  // Where the speed popup's button comes: seen once, then the popup closed again.
  glm::vec2 WhereYesComes(BaseBoost& _speed) {
    _speed.m_BoostPopUp->Show();
    tw.StepFrame();
    const glm::vec2 yes = CentreOf("SpeedBoostYesBtn");
    _speed.m_BoostPopUp->Hide();
    tw.StepFrame();
    return yes;
  }
};

}  // namespace

// The finger is on the screen, just where the popup's button will come, when the offer falls due:
// the popup waits for the finger to lift and then half a second more, and the lifting is no answer.
TEST_F(PopUpQueueTest, APopUpDueWhileAFingerIsDownOpensAfterTheTouchEndsAndDoesNotTakeIt) {
  Play();
  auto& speed = Boost<Zarvo::UI::Boost_Speed>();
  Only(speed);
  const glm::vec2 yes = WhereYesComes(speed);
  ASSERT_GT(yes.x, 0.0F);
  Finger(Engine::PointerEvent::Kind::Down, yes);
  FirstTimeDue(speed);
  tw.StepRealSeconds(1.5);
  EXPECT_FALSE(Open(speed)) << "not while the finger is down";
  Finger(Engine::PointerEvent::Kind::Move, yes + glm::vec2(2.0F, 0.0F));
  Finger(Engine::PointerEvent::Kind::Up, yes + glm::vec2(2.0F, 0.0F));
  EXPECT_FALSE(Open(speed));
  tw.StepRealSeconds(PopUpQueue::kAfterTouchSeconds - 0.1);
  EXPECT_FALSE(Open(speed)) << "nor within half a second of the touch";
  ASSERT_TRUE(tw.StepUntil([&] { return Open(speed); }, 12));
  tw.StepRealSeconds(0.5);
  EXPECT_TRUE(Open(speed)) << "still waiting for an answer";
  EXPECT_TRUE(m_Ads->m_Requests.empty()) << "the touch was no answer";
}

// The mouse button is held down when the window loses its focus: the touch ends there, but the
// button is still down, so the popup waits for it to be let go, and the release is no answer.
TEST_F(PopUpQueueTest, AMouseButtonStillHeldAfterItsTouchWasCancelledKeepsThePopUpWaiting) {
  Play();
  auto& speed = Boost<Zarvo::UI::Boost_Speed>();
  Only(speed);
  const glm::vec2 yes = WhereYesComes(speed);
  ASSERT_GT(yes.x, 0.0F);
  auto& gestures = Engine::GestureInput::Of(tw.World());
  Finger(Engine::PointerEvent::Kind::Down, yes, Engine::PointerEvent::kMouse);
  gestures.CancelAll(tw.World().GetTime().RealTime());
  ASSERT_TRUE(gestures.GetFingers().empty());
  FirstTimeDue(speed);
  tw.StepRealSeconds(1.5);
  Finger(Engine::PointerEvent::Kind::Move, yes + glm::vec2(2.0F, 0.0F), Engine::PointerEvent::kMouse);
  tw.StepRealSeconds(1.0);
  EXPECT_FALSE(Open(speed)) << "not while the mouse button is held";
  Finger(Engine::PointerEvent::Kind::Up, yes + glm::vec2(2.0F, 0.0F), Engine::PointerEvent::kMouse);
  tw.StepRealSeconds(PopUpQueue::kAfterTouchSeconds - 0.1);
  EXPECT_FALSE(Open(speed)) << "nor within half a second of its release";
  ASSERT_TRUE(tw.StepUntil([&] { return Open(speed); }, 12));
  tw.StepRealSeconds(0.5);
  EXPECT_TRUE(m_Ads->m_Requests.empty()) << "the release was no answer";
}

// Offers that fall due in the same frame open one at a time, in turn, each a few seconds of play
// after the last was answered.
struct OffersDueAtOnce : PopUpQueueTest, ::testing::WithParamInterface<int> {};

TEST_P(OffersDueAtOnce, OpenOneAfterAnother) {
  Play();
  std::vector<BaseBoost*> due = {&Boost<Zarvo::UI::Boost_Speed>(), &Boost<Zarvo::UI::Boost_Income>(),
                                 &Boost<Zarvo::UI::Boost_AutoClick>()};
  due.resize(static_cast<std::size_t>(GetParam()));
  for (BaseBoost* boost : tw.World().FindAllOfType<BaseBoost>()) boost->m_Cooldown = 1.0e6F;
  for (BaseBoost* boost : due) {
    boost->m_Cooldown = 30.0F;
    FirstTimeDue(*boost);
  }
  std::vector<const BaseBoost*> seen;
  for (std::size_t turn = 0; turn < due.size(); ++turn) {
    SCOPED_TRACE(turn);
    const BaseBoost* open = nullptr;
    ASSERT_TRUE(tw.StepUntil(
        [&] {
          const auto opened = std::count_if(due.begin(), due.end(), [](const BaseBoost* _b) { return Open(*_b); });
          EXPECT_LE(opened, 1) << "one popup at a time";
          for (const BaseBoost* boost : due)
            if (Open(*boost)) open = boost;
          return open != nullptr;
        },
        60 * 10));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), open), 0) << "each offer once";
    seen.push_back(open);
    tw.StepRealSeconds(2.1);  // its no-thanks button
    ASSERT_TRUE(Press(open->m_Id == "Boost_Speed"    ? "SpeedBoostNoBtn"
                      : open->m_Id == "Boost_Income" ? "IncomeBoostNoBtn"
                                                     : "AutoClickBoostNoBtn"));
    if (turn + 1 < due.size()) {
      tw.StepRealSeconds(PopUpQueue::kBetweenSeconds - 0.2);
      EXPECT_TRUE(std::none_of(due.begin(), due.end(), [](const BaseBoost* _b) { return Open(*_b); }))
          << "the next one waits for a few seconds of play";
    }
  }
  EXPECT_EQ(seen.size(), due.size());
  EXPECT_TRUE(m_Ads->m_Requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, OffersDueAtOnce, ::testing::Values(2, 3));

// An offer that falls due while the player has a panel of the interface open waits for the panel
// to close, then opens as usual.
struct PanelOpen {
  const char* m_Name;
  std::function<void(Engine::World&)> m_Open;
  std::function<void(Engine::World&)> m_Close;
};
void PrintTo(const PanelOpen& _panel, std::ostream* _out) { *_out << _panel.m_Name; }

struct OfferUnderAPanel : PopUpQueueTest, ::testing::WithParamInterface<PanelOpen> {};

TEST_P(OfferUnderAPanel, WaitsForThePanelToClose) {
  Play();
  auto& speed = Boost<Zarvo::UI::Boost_Speed>();
  Only(speed);
  GetParam().m_Open(tw.World());
  FirstTimeDue(speed);
  tw.StepRealSeconds(PopUpQueue::kBetweenSeconds + 2.0);
  EXPECT_FALSE(Open(speed)) << "not over the open panel";
  GetParam().m_Close(tw.World());
  EXPECT_TRUE(tw.StepUntil([&] { return Open(speed); }, 60 * 5));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, OfferUnderAPanel,
    ::testing::Values(PanelOpen{"RankLadder", [](Engine::World&) { Zarvo::UI::RankPanel::Instance()->Show(); },
                                [](Engine::World&) { Zarvo::UI::RankPanel::Instance()->Hide(); }},
                      PanelOpen{
                          "Settings",
                          [](Engine::World& _world) { _world.FindFirstOfType<Zarvo::UI::SettingsBar>()->OnClickBtn(); },
                          [](Engine::World& _world) { _world.FindFirstOfType<Zarvo::UI::SettingsBar>()->Close(); }}),
    [](const ::testing::TestParamInfo<PanelOpen>& _info) { return std::string(_info.param.m_Name); });
