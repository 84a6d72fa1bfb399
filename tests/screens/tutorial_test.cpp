#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/gesture_input.h"
#include "engine/physics/collider.h"
#include "game/economy/ads_manager.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/ui/core_button.h"
#include "game/ui/rank_panel.h"
#include "game/ui/settings_bar.h"
#include "game/ui/shop_screen.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tap_to_speed_up_tutorial.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/tutorial_screen.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Game::Gear;
using Zarvo::Testing::GestureDriver;
namespace UI = Zarvo::UI;

namespace {

// The real tutorial of the real content, played on the real board by a finger.
struct TutorialTest : Zarvo::Testing::ScreensFixture {
  GestureDriver finger{tw};

  UI::TutorialController& Tutorial() {
    return *dynamic_cast<UI::TutorialController*>(UI::TutorialScreen::Instance()->m_TutorialController.Get());
  }
  Zarvo::Game::Grid& Grid() { return *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get(); }
  Zarvo::Game::BaseGridSlot& Head() { return *Grid().m_Slots.at(0).Get(); }
  Zarvo::Game::BaseGridSlot& Inventory(int _index) { return *Grid().m_MergeSlots.at(_index).Get(); }
  static glm::vec3 At(const Zarvo::Game::BaseGridSlot& _slot) { return _slot.GetTransform().GetPosition(); }
  // The gear lands on the slot's tile; the drop settles in a few frames.
  void DragOnto(const Gear& _gear, const Zarvo::Game::BaseGridSlot& _slot) {
    finger.Drag(_gear, {At(_slot)});
    tw.StepSeconds(0.3);
  }
  // Every contact ball and the board's slots, gears and buttons that no step holds are working.
  int DisabledBalls() {
    int off = 0;
    const int ball = Zarvo::Game::BoardLayers::GearBall(tw.World());
    for (const Engine::Collider* c : tw.World().FindAllOfType<Engine::Collider>())
      if (c->GetObject().GetLayer() == ball && !c->IsEnabled()) ++off;
    return off;
  }
  int DisabledTouchables() {
    int off = 0;
    for (const Engine::Component* c : tw.World().FindAllOfType<Engine::Collider>()) off += c->IsEnabled() ? 0 : 1;
    for (const Engine::Component* c : tw.World().FindAllOfType<UI::CoreButton>()) off += c->IsEnabled() ? 0 : 1;
    for (const Engine::Component* c : tw.World().FindAllOfType<Zarvo::Game::BoardButton>()) off += c->IsEnabled() ? 0 : 1;
    return off;
  }
  // The scale of the hint card the running step shows.
  float HintScale() {
    const UI::TutorialController& tutorial = Tutorial();
    const UI::TutorialObject& hint = *tutorial.m_Tutorials.at(static_cast<std::size_t>(tutorial.m_Index)).m_Tutorial.Get();
    return hint.m_HintsPlaceholder->GetChild(static_cast<std::size_t>(hint.m_HintIndex)).GetTransform().GetLocalScale().x;
  }
  // A new game's board comes with a gear on the head slot; these plays start from an empty one.
  // The next start over the given save, up to the wait for the player.
  static void Relaunch(Zarvo::Testing::TestWorld& _next, const std::string& _saved) {
    std::ofstream(_next.DataDir() / "data.json") << _saved;
    Zarvo::Game::LaunchOptions options;
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(_next.World(), options, error)) << error;
    ASSERT_TRUE(_next.StepUntil([] {
      const auto* game = Zarvo::Managers::GameManager::Instance();
      return game != nullptr && game->m_State == State::WaitingPlayerAct;
    }));
  }
  void TakeTheStartGearOff() {
    if (Gear* start = Head().m_PlacedGear.Get()) Grid().RemoveGear(start);
    tw.StepFrames(2);
  }
  void TapBoard() {
    const glm::vec3 point = At(Head()) + glm::vec3(0.0F, 2.5F, 0.0F);
    finger.Pointer(Engine::PointerEvent::Kind::Down, point);
    finger.Pointer(Engine::PointerEvent::Kind::Up, point);
  }
};

// A panel opened in the moment before the first step would be left with its buttons blocked over
// the board; the step closes it, and the GEAR card it asks for is there to press.
struct PanelAtStepStart : TutorialTest, ::testing::WithParamInterface<const char*> {
  bool Open() {
    const std::string opener = GetParam();
    if (opener == "SettingsButton") return tw.World().FindFirstOfType<UI::SettingsBar>()->IsShown();
    if (opener == "RankBtn") return UI::RankPanel::Instance()->IsShown();
    return UI::ShopScreen::Instance()->m_State == UI::ShopScreen::State::Shown;
  }
};

TEST_P(PanelAtStepStart, IsClosedSoTheStepCanBeFollowed) {
  std::ofstream(tw.DataDir() / "remote-config.json") << R"({"Parameters": {"m_ShopActive": true}})";
  Boot({}, false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  tw.StepFrames(2);
  ASSERT_LT(Tutorial().m_Index, 0) << "before the first step";
  ASSERT_TRUE(Press(GetParam()));
  tw.StepFrame();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(tw.StepUntil([&] { return Tutorial().m_Index == 0; }, 120));
  tw.StepSeconds(0.5);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(Press("AddBtn")) << "the step's card";
}

INSTANTIATE_TEST_SUITE_P(Openers, PanelAtStepStart, ::testing::Values("SettingsButton", "RankBtn", "ShopBtn"));

TEST_F(TutorialTest, ANewPlayerBuysPlacesMergesAndPlacesAgainWhileTheBoardKeepsPaying) {
  BootAndPlay();
  TakeTheStartGearOff();
  ScriptAds();  // the free videos answer at once
  UI::TutorialController& tutorial = Tutorial();
  tw.StepSeconds(1.1);
  ASSERT_EQ(tutorial.m_Index, 0) << "buy a gear";
  EXPECT_FALSE(Press("IncomeBtn")) << "only the GEAR card is touchable";
  Touch(CentreOf("IncomeBtn"));
  EXPECT_GT(HintScale(), 1.0F) << "a touch on a blocked card nudges the hint";
  tw.StepRealSeconds(0.4);
  EXPECT_EQ(HintScale(), 1.0F);
  ASSERT_TRUE(Press("AddBtn"));
  tw.StepFrame();
  ASSERT_EQ(tutorial.m_Index, 1) << "drag it onto the board";
  Gear* first = Inventory(0).m_PlacedGear.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(Press("AddBtn")) << "one thing at a time";
  finger.Pointer(Engine::PointerEvent::Kind::Down, first->GetTransform().GetPosition());
  EXPECT_EQ(HintScale(), 1.0F) << "touching the gear the step is about is what it asks";
  finger.Pointer(Engine::PointerEvent::Kind::Up, first->GetTransform().GetPosition());
  DragOnto(*first, Head());
  ASSERT_EQ(Head().m_PlacedGear.Get(), first);
  ASSERT_EQ(tutorial.m_Index, 2) << "buy another";
  EXPECT_EQ(tw.Time().TimeScale(), 1.0F);
  TapBoard();
  tw.StepFrame();
  EXPECT_EQ(tw.Time().TimeScale(), 1.0F) << "no speed-up before the tutorial is done";

  const std::int64_t before = Coins();
  tw.StepSeconds(6.0);
  EXPECT_GT(Coins(), before) << "the placed gear turns and pays during the step";
  EXPECT_EQ(DisabledBalls(), 0);
  ASSERT_TRUE(Press("AddBtn"));
  tw.StepFrame();
  ASSERT_EQ(tutorial.m_Index, 3) << "merge";
  Gear* second = Inventory(0).m_PlacedGear.Get();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->GetObject().GetName(), "Circle_1(Clone)_1");
  DragOnto(*second, *Grid().m_Slots.at(1).Get());
  EXPECT_EQ(Inventory(0).m_PlacedGear.Get(), second) << "the merge step keeps the new gear in its slot";
  tw.StepRealSeconds(0.4);
  finger.Pointer(Engine::PointerEvent::Kind::Down, second->GetTransform().GetPosition());
  EXPECT_GT(HintScale(), 1.0F) << "and says so when it is touched";
  finger.Pointer(Engine::PointerEvent::Kind::Up, second->GetTransform().GetPosition());
  const std::int64_t during = Coins();
  tw.StepSeconds(6.0);
  EXPECT_GT(Coins(), during) << "and the board still pays";
  EXPECT_EQ(DisabledBalls(), 0);
  DragOnto(*first, Inventory(0));
  ASSERT_EQ(tutorial.m_Index, 4) << "place the merged gear";
  Gear* merged = Inventory(0).m_PlacedGear.Get();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->m_Level, 2);
  DragOnto(*merged, Head());
  EXPECT_EQ(Head().m_PlacedGear.Get(), merged);

  EXPECT_TRUE(Data().m_Data.m_isTutorialCompleted);
  EXPECT_EQ(DisabledTouchables(), 0) << "everything is touchable again";
  EXPECT_TRUE(tutorial.m_DeactivedObjects.empty());
  TapBoard();
  EXPECT_EQ(tw.Time().TimeScale(), 2.0F) << "a tap now speeds the game up";
  Zarvo::Data::PlayerData::Instance()->SaveData();
  EXPECT_NE(ReadData("data.json").find("\"m_isTutorialCompleted\":true"), std::string::npos);
}

TEST_F(TutorialTest, EveryStepOfTheContentLeavesTheBoardTurningAndPaying) {
  BootAndPlay();
  Head().CreateAndPlace("Gear_1");  // a board that already turns when the tutorial begins
  UI::TutorialController& tutorial = Tutorial();
  tw.StepSeconds(1.1);
  ASSERT_EQ(tutorial.m_Index, 0);
  const auto steps = static_cast<int>(tutorial.m_Tutorials.size());
  ASSERT_GE(steps, 3);
  for (int step = 0; step < steps; ++step) {
    ASSERT_EQ(tutorial.m_Index, step);
    EXPECT_GT(tutorial.m_DeactivedObjects.size(), 0U) << "step " << step << " blocks something";
    const std::int64_t before = Coins();
    tw.StepSeconds(4.0);
    EXPECT_GT(Coins(), before) << "step " << step;
    EXPECT_EQ(DisabledBalls(), 0) << "step " << step;
    tutorial.NextTutorial();
  }
  EXPECT_TRUE(Data().m_Data.m_isTutorialCompleted);
  EXPECT_EQ(DisabledTouchables(), 0);
}

TEST_F(TutorialTest, AQuitDuringTheTutorialStartsANewGameOverFromItsFirstStep) {
  BootAndPlay();
  TakeTheStartGearOff();
  ScriptAds();
  tw.StepSeconds(1.1);
  ASSERT_TRUE(Press("AddBtn"));
  tw.StepFrame();
  DragOnto(*Inventory(0).m_PlacedGear.Get(), Head());
  ASSERT_EQ(Tutorial().m_Index, 2);
  tw.StepSeconds(5.0);
  ASSERT_GT(Coins(), 0);
  tw.Quit();
  const std::string saved = ReadData("data.json");
  EXPECT_NE(saved.find("\"m_isTutorialCompleted\":false"), std::string::npos);
  EXPECT_EQ(saved.find("Gear_1"), std::string::npos) << "no gear kept";

  Zarvo::Testing::TestWorld next(Bare());
  Relaunch(next, saved);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Engine::UI::Button::PressByName(next.World(), "PlayBtn"));
  next.StepSeconds(1.5);
  EXPECT_EQ(Tutorial().m_Index, 0) << "the tutorial from its first step";
  EXPECT_LT(Coins(), 100) << "a new game's coins, not the ones earned";
}

// A new game killed after the offline earnings' 10 s save: that save holds only what the game
// gave (the start gear, the new game's coins), so the next start is still a new game with its
// tutorial.
TEST_F(TutorialTest, ANewGameKilledAfterItsFirstSaveStartsWithTheTutorialAgain) {
  BootAndPlay();
  tw.StepRealSeconds(11.0);
  const std::string saved = ReadData("data.json");  // what a kill leaves: no quit save
  ASSERT_NE(saved.find("\"m_PlacementItemId\":\"Gear_1\""), std::string::npos) << "the start gear is saved";
  ASSERT_NE(saved.find("\"m_isTutorialCompleted\":false"), std::string::npos);
  tw.Quit();

  Zarvo::Testing::TestWorld next(Bare());
  Relaunch(next, saved);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(Data().m_Data.m_isTutorialCompleted);
  EXPECT_FALSE(next.Log().Contains("the tutorial counts as done"));
  ASSERT_TRUE(Engine::UI::Button::PressByName(next.World(), "PlayBtn"));
  next.StepSeconds(1.5);
  EXPECT_EQ(Tutorial().m_Index, 0) << "the tutorial from its first step";
}

TEST_F(TutorialTest, TheTapReminderShowsAfterThreeSecondsWithoutABoardTouchAndFreezesDuringAnAd) {
  BootAndPlay();
  const auto* reminder = tw.World().FindFirstOfType<UI::TapToSpeedUpTutorial>();
  ASSERT_NE(reminder, nullptr);
  const Engine::SceneObject& shown = *reminder->m_Container.Get();
  tw.StepRealSeconds(4.0);
  EXPECT_FALSE(shown.IsActiveSelf()) << "never before the tutorial is done";
  Data().m_Data.m_isTutorialCompleted = true;
  tw.StepFrame();
  EXPECT_TRUE(shown.IsActiveSelf()) << "the clock ran all along";
  TapBoard();
  tw.StepFrame();
  EXPECT_FALSE(shown.IsActiveSelf()) << "hidden at the next touch on the board";
  tw.StepRealSeconds(2.9);
  EXPECT_FALSE(shown.IsActiveSelf());
  auto& ads = *Zarvo::Managers::AdsManager::Instance();
  ads.m_isAdShowing = true;
  tw.StepRealSeconds(5.0);
  EXPECT_FALSE(shown.IsActiveSelf()) << "the clock stands still while an ad shows";
  ads.m_isAdShowing = false;
  tw.StepRealSeconds(0.2);
  EXPECT_TRUE(shown.IsActiveSelf());
  Touch(CentreOf("IncomeBtn"));  // a touch on an upgrade card is no touch on the board
  EXPECT_TRUE(shown.IsActiveSelf());
}

TEST_F(TutorialTest, AReturningPlayersSaveSkipsTheTutorial) {
  {
    std::ofstream(tw.DataDir() / "data.json")
        << R"({"m_CurrentLevelIndex":1,"m_isTutorialCompleted":false,"m_Currencies":{"m_Coin":{"m_Value":240}}})";
  }
  BootAndPlay();
  tw.StepSeconds(2.0);
  EXPECT_TRUE(Data().m_Data.m_isTutorialCompleted);
  EXPECT_EQ(UI::TutorialScreen::Instance()->m_State, UI::TutorialScreen::State::Hidden);
  EXPECT_EQ(DisabledTouchables(), 0);
  EXPECT_EQ(Tutorial().m_Index, -1);
  const auto* reminder = tw.World().FindFirstOfType<UI::TapToSpeedUpTutorial>();
  ASSERT_NE(reminder, nullptr);
  tw.StepRealSeconds(1.5);
  EXPECT_TRUE(reminder->m_Container->IsActiveSelf()) << "and the reminder comes after 3 s of play without a touch";
}

}  // namespace

namespace {

// The tutorial followed by an input script as the hand shows it (window pixels as in a 540 by 960
// screenshot, of the board where it lies), with the videos of the simulated network, then a tap.
std::string FollowTheHand(const glm::vec2& _inventory, const glm::vec2& _second, const glm::vec2& _head, float _lift) {
  auto at = [](const glm::vec2& _p) { return std::to_string(_p.x) + " " + std::to_string(_p.y); };
  const glm::vec2 up(0.0F, _lift);
  // A new game's start gear is on the head slot: the first gear merges onto it, the next two merge
  // in the inventory and the result merges onto the head gear.
  return "3 press PlayBtn\n5 press AddBtn\n17 drag " + at(_inventory) + " " + at(_head + up) + "\n19 press AddBtn\n" +
         "31 press AddBtn\n43 drag " + at(_second) + " " + at(_inventory + up) + "\n45 drag " + at(_inventory) + " " +
         at(_head + up) + "\n52 tap " + at(_head + glm::vec2(60.0F, 0.0F)) + "\n";
}

TEST(TutorialScript, FollowingTheHandEndsTheTutorialAndThenATapSpeedsTheGameUp) {
  // Where the board lies, from a first run of the same game.
  glm::vec2 inventory(0.0F), second(0.0F), head(0.0F);
  float lift = 0.0F;
  {
    Zarvo::Testing::TestWorld probe(Zarvo::Testing::BootFixture::Bare());
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(probe.World(), {}, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
    probe.StepSeconds(3.0);
    const auto& grid = *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get();
    GestureDriver driver(probe);
    const float scale = 540.0F / Engine::CameraSystem::Of(probe.World()).GetScreenSize().x;
    inventory = scale * driver.WindowOf(grid.m_MergeSlots.at(0)->GetTransform().GetPosition());
    second = scale * driver.WindowOf(grid.m_MergeSlots.at(1)->GetTransform().GetPosition());
    head = scale * driver.WindowOf(grid.m_Slots.at(0)->GetTransform().GetPosition());
    lift = scale * (driver.WindowOf(glm::vec3(0.0F)) - driver.WindowOf(glm::vec3(0.0F, 1.0F, 0.0F))).y;
  }
  Zarvo::Testing::TestWorld tw(Zarvo::Testing::BootFixture::Bare());
  const auto script = tw.DataDir() / "follow-the-hand.txt";
  std::ofstream(script) << FollowTheHand(inventory, second, head, lift);
  Zarvo::Game::LaunchOptions options;
  options.m_Input = script;
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), options, error)) << error;
  tw.StepRealSeconds(51.9);
  ASSERT_TRUE(Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted) << tw.Log().Dump();
  EXPECT_EQ(tw.Time().TimeScale(), 1.0F);
  // The tap is a press and a release 0.05 s later; the frame of the release speeds the game up.
  EXPECT_TRUE(tw.StepUntil([&] { return tw.Time().TimeScale() == 2.0F; }, 12));
  tw.Quit();
  std::ifstream in(tw.DataDir() / "data.json");
  const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(saved.find("\"m_isTutorialCompleted\":true"), std::string::npos);
  EXPECT_NE(saved.find("\"m_PlacementItemId\":\"Gear_3\""), std::string::npos) << "the merged gear is on the board";
}

}  // namespace
