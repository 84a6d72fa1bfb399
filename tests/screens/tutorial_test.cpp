#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/gesture_input.h"
#include "engine/physics/collider.h"
#include "game/economy/ads_manager.h"
#include "game/economy/pop_up_queue.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/kit/core_button.h"
#include "game/ui/rank_panel.h"
#include "game/ui/settings_bar.h"
#include "game/ui/shop_screen.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tap_to_speed_up_tutorial.h"
#include "game/ui/game_screen.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/tutorial_hand_positioner.h"
#include "game/ui/property_btn.h"
#include "game/data/incremental_manager.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/economy/boost_pop_up.h"
#include "game/economy/boost_speed.h"
#include "engine/camera/camera_system.h"
#include "engine/ui/text.h"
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
  // The running step's hand: shown, pointing, on screen, and aimed at the objects given.
  void ExpectHand(const Engine::SceneObject* _a, const Engine::SceneObject* _b) {
    tw.StepRealSeconds(UI::TutorialHandPositioner::kSetupDelay + 0.2);
    const UI::TutorialController& tutorial = Tutorial();
    const UI::TutorialObject& hint = *tutorial.m_Tutorials.at(static_cast<std::size_t>(tutorial.m_Index)).m_Tutorial.Get();
    const auto* hand = hint.GetObject().GetComponentInChildren<UI::TutorialHandPositioner>();
    ASSERT_NE(hand, nullptr) << "step " << tutorial.m_Index << " has a hand";
    EXPECT_TRUE(hand->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(hand->IsAiming());
    EXPECT_EQ(hand->aObj.Get(), _a) << "step " << tutorial.m_Index;
    if (_b != nullptr) EXPECT_EQ(hand->bObj.Get(), _b) << "step " << tutorial.m_Index;
    const auto* rect = hand->GetObject().GetComponent<Engine::UI::RectTransform>();
    const glm::vec2 at = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
    const glm::vec2 screen = Engine::CameraSystem::Of(tw.World()).GetScreenSize();
    EXPECT_TRUE(at.x > 0.0F && at.y > 0.0F && at.x < screen.x && at.y < screen.y)
        << "step " << tutorial.m_Index << " hand at " << at.x << "," << at.y;
  }
  const Engine::SceneObject* GearCard() {
    for (const auto* card : tw.World().FindAllOfType<UI::PropertyBtn>())
      if (card->m_PropertyId == "Add") return &card->GetObject();
    return nullptr;
  }
  Zarvo::Game::BaseGridSlot& FirstFree() {
    for (const auto& slot : Grid().m_SortedSlots)
      if (slot->IsCanBePlaced()) return *slot.Get();
    return Head();
  }
  std::string HintText() {
    const UI::TutorialController& tutorial = Tutorial();
    const UI::TutorialObject& hint = *tutorial.m_Tutorials.at(static_cast<std::size_t>(tutorial.m_Index)).m_Tutorial.Get();
    const Engine::SceneObject& card = hint.m_HintsPlaceholder->GetChild(static_cast<std::size_t>(hint.m_HintIndex));
    return card.FindChild("Card")->FindChild("Text")->GetComponent<Engine::UI::Text>()->GetText();
  }
  // Steps until the GEAR card's next level is paid for by the coins.
  bool UntilGearAffordable() {
    return tw.StepUntil([&] { return Coins() >= NextGearCost(); }, 60 * 40);
  }
  static std::int64_t NextGearCost() {
    return Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add")->GetNextValue()->m_Cost;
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
  // Maps the opener's name to the panel it opens. Names other than the first two count as the
  // shop, so a new opener in the list of values needs a branch here.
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
  Coins() = 100;
  tw.StepFrame();
  EXPECT_TRUE(Press("AddBtn")) << "the step's card";
}

INSTANTIATE_TEST_SUITE_P(Openers, PanelAtStepStart, ::testing::Values("SettingsButton", "RankBtn", "ShopBtn"));

// A new player with no video to be had: each buy step waits for the coins (its hint says what GEAR
// costs and what the start gear has earned), every step's hand points at what it names on the board
// as it is, and the tutorial is done well within a minute of play.
TEST_F(TutorialTest, ANewPlayerWaitsForTheCoinsBuysMergesAndPlacesWithoutAVideo) {
  BootAndPlay("never");
  UI::TutorialController& tutorial = Tutorial();
  const double started = tw.Time().RealTime();
  tw.StepSeconds(1.1);
  ASSERT_EQ(tutorial.m_Index, 0) << "buy a gear";
  ASSERT_LT(Coins(), NextGearCost()) << "a new game's coins fall short of the first gear";
  EXPECT_EQ(HintText(), "GEAR costs " + std::to_string(NextGearCost()) + ": the motor's\ngear earns it (" +
                           std::to_string(Coins()) + " so far)");
  EXPECT_FALSE(Press("AddBtn")) << "no video is offered for it";
  EXPECT_FALSE(Press("IncomeBtn")) << "only the GEAR card is touchable";
  Touch(CentreOf("IncomeBtn"));
  EXPECT_GT(HintScale(), 1.0F) << "a touch on a blocked card nudges the hint";
  ExpectHand(GearCard(), nullptr);
  ASSERT_TRUE(UntilGearAffordable());
  tw.StepFrame();
  EXPECT_EQ(HintText(), "Tap GEAR to get\na new gear") << "once the coins are there";
  ASSERT_TRUE(Press("AddBtn"));
  tw.StepFrame();
  ASSERT_EQ(tutorial.m_Index, 1) << "merge it onto the start gear";
  Gear* first = Inventory(0).m_PlacedGear.Get();
  ASSERT_NE(first, nullptr);
  ExpectHand(&Inventory(0).GetObject(), &Head().GetObject());
  EXPECT_FALSE(Press("AddBtn")) << "one thing at a time";
  DragOnto(*first, Head());
  ASSERT_EQ(tutorial.m_Index, 2) << "buy another";
  ASSERT_NE(Head().m_PlacedGear.Get(), nullptr);
  EXPECT_EQ(Head().m_PlacedGear->m_Level, 2);
  TapBoard();
  tw.StepFrame();
  EXPECT_EQ(tw.Time().TimeScale(), 1.0F) << "no speed-up before the tutorial is done";
  ExpectHand(GearCard(), nullptr);
  EXPECT_EQ(DisabledBalls(), 0);
  ASSERT_TRUE(UntilGearAffordable());
  tw.StepFrame();
  ASSERT_TRUE(Press("AddBtn"));
  tw.StepFrame();
  ASSERT_EQ(tutorial.m_Index, 3) << "place it by the head gear";
  Gear* second = Inventory(0).m_PlacedGear.Get();
  ASSERT_NE(second, nullptr);
  Zarvo::Game::BaseGridSlot& next = FirstFree();
  ExpectHand(&Inventory(0).GetObject(), &next.GetObject());
  DragOnto(*second, next);
  EXPECT_EQ(next.m_PlacedGear.Get(), second);

  EXPECT_TRUE(Data().m_Data.m_isTutorialCompleted);
  EXPECT_LT(tw.Time().RealTime() - started, 60.0) << "within a minute of play";
  EXPECT_EQ(DisabledTouchables(), 0) << "everything is touchable again";
  EXPECT_TRUE(tutorial.m_DeactivedObjects.empty());
  for (const auto& line : Analytics())
    EXPECT_FALSE(line.value("name", "").starts_with("rw_")) << "a video was asked for: " << line.dump();
  TapBoard();
  EXPECT_EQ(tw.Time().TimeScale(), 2.0F) << "a tap now speeds the game up";
}

// Moves through the steps with NextTutorial instead of doing what they ask, so each one's blocking
// is tested by itself. In every step something is blocked, yet the coins must grow and no contact
// ball may be off.
TEST_F(TutorialTest, EveryStepOfTheContentLeavesTheBoardTurningAndPaying) {
  BootAndPlay();
  Head().CreateAndPlace("Gear_1");  // a board that already turns when the tutorial begins
  UI::TutorialController& tutorial = Tutorial();
  tw.StepSeconds(1.1);
  ASSERT_EQ(tutorial.m_Index, 0);
  const auto steps = static_cast<int>(tutorial.m_Tutorials.size());
  // Keeps the loop from passing with hardly any steps to go through.
  ASSERT_GE(steps, 3);
  for (int step = 0; step < steps; ++step) {
    ASSERT_EQ(tutorial.m_Index, step);
    EXPECT_GT(tutorial.m_DeactivedObjects.size(), 0U) << "step " << step << " blocks something";
    const std::int64_t before = Coins();
    tw.StepSeconds(4.0);
    EXPECT_GT(Coins(), before) << "step " << step;
    EXPECT_EQ(DisabledBalls(), 0) << "step " << step;
    // After the last step this call ends the tutorial, which the checks below the loop rely on.
    tutorial.NextTutorial();
  }
  EXPECT_TRUE(Data().m_Data.m_isTutorialCompleted);
  EXPECT_EQ(DisabledTouchables(), 0);
}

TEST_F(TutorialTest, AQuitDuringTheTutorialStartsANewGameOverFromItsFirstStep) {
  BootAndPlay();
  tw.StepSeconds(1.1);
  Coins() = 100;
  tw.StepFrame();
  ASSERT_TRUE(Press("AddBtn"));
  tw.StepFrame();
  DragOnto(*Inventory(0).m_PlacedGear.Get(), Head());
  ASSERT_EQ(Tutorial().m_Index, 2);
  tw.StepSeconds(5.0);
  ASSERT_GT(Coins(), 0);
  tw.Quit();
  const std::string saved = ReadData("data.json");
  EXPECT_NE(saved.find("\"m_isTutorialCompleted\":false"), std::string::npos);
  EXPECT_EQ(saved.find("Gear_2"), std::string::npos) << "no gear kept";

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

// The reminder to tap: after ten seconds of play without a touch on the board, hidden at the next
// touch, then not again for a minute; never while the auto tap boost taps, nor under a popup; its
// clock stands still during an ad.
TEST_F(TutorialTest, TheTapReminderWaitsTenSecondsComesOnceAMinuteAndNeverOverAutoTapOrAPopUp) {
  BootAndPlay();
  for (UI::BaseBoost* boost : tw.World().FindAllOfType<UI::BaseBoost>()) boost->m_Cooldown = 1.0e6F;  // no offers
  auto* reminder = tw.World().FindFirstOfType<UI::TapToSpeedUpTutorial>();
  ASSERT_NE(reminder, nullptr);
  const Engine::SceneObject& shown = *reminder->m_Container.Get();
  tw.StepRealSeconds(11.0);
  EXPECT_FALSE(shown.IsActiveSelf()) << "never before the tutorial is done";
  Data().m_Data.m_isTutorialCompleted = true;
  tw.StepFrame();
  EXPECT_TRUE(shown.IsActiveSelf()) << "the clock ran all along";
  TapBoard();
  tw.StepFrame();
  EXPECT_FALSE(shown.IsActiveSelf()) << "hidden at the next touch on the board";
  tw.StepRealSeconds(20.0);
  EXPECT_FALSE(shown.IsActiveSelf()) << "not again within a minute of the last time";
  tw.StepRealSeconds(41.0);
  EXPECT_TRUE(shown.IsActiveSelf()) << "a minute later";
  Touch(CentreOf("IncomeBtn"));  // a touch on an upgrade card is no touch on the board
  EXPECT_TRUE(shown.IsActiveSelf());

  // A minute on, idle again: the auto tap boost keeps it away, and so does a popup.
  TapBoard();
  tw.StepRealSeconds(61.0);
  ASSERT_TRUE(shown.IsActiveSelf());
  auto& taps = *Zarvo::Game::TapTapController::Instance();
  taps.m_BoosterAutoClickMultiplier = 1.5F;
  tw.StepFrame();
  EXPECT_FALSE(shown.IsActiveSelf()) << "the auto tap taps for the player";
  taps.m_BoosterAutoClickMultiplier = 1.0F;
  TapBoard();
  tw.StepRealSeconds(61.0);
  ASSERT_TRUE(shown.IsActiveSelf());
  auto& popup = *tw.World().FindFirstOfType<Zarvo::UI::Boost_Speed>()->m_BoostPopUp.Get();
  Zarvo::UI::PopUpQueue::Of(tw.World()).Ask(Zarvo::UI::PopUpQueue::For<UI::BoostPopUp>(
      popup, [](UI::BoostPopUp& _p) { _p.Show(); }, [](const UI::BoostPopUp& _p) { return _p.m_isActive; }));
  tw.StepRealSeconds(1.0);
  ASSERT_TRUE(popup.m_isActive);
  EXPECT_FALSE(shown.IsActiveSelf()) << "not under a popup";
  popup.Hide();

  auto& ads = *Zarvo::Managers::AdsManager::Instance();
  TapBoard();
  ads.m_isAdShowing = true;
  tw.StepRealSeconds(15.0);
  EXPECT_LT(reminder->m_Timer, 0.1F) << "the clock stands still while an ad shows";
  ads.m_isAdShowing = false;
  tw.StepRealSeconds(10.2);
  EXPECT_GT(reminder->m_Timer, 10.0F);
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
  tw.StepRealSeconds(8.5);
  EXPECT_TRUE(reminder->m_Container->IsActiveSelf()) << "and the reminder comes after 10 s of play without a touch";
}

}  // namespace

namespace {

// The tutorial followed by an input script as the hand shows it (window pixels as in a 540 by 960
// screenshot, of the board where it lies), with no video to be had: each buy waits for the coins.
std::string FollowTheHand(const glm::vec2& _inventory, const glm::vec2& _head, const glm::vec2& _next, float _lift) {
  auto at = [](const glm::vec2& _p) { return std::to_string(_p.x) + " " + std::to_string(_p.y); };
  const glm::vec2 up(0.0F, _lift);
  // A new game's start gear is on the head slot: the first gear merges onto it, the second goes
  // beside it.
  // The second gear's price is earned by about 55 s.
  return "3 press PlayBtn\n20 press AddBtn\n22 drag " + at(_inventory) + " " + at(_head + up) +
         "\n55 press AddBtn\n57 drag " + at(_inventory) + " " + at(_next + up) + "\n59.5 tap " +
         at(_head + glm::vec2(60.0F, 0.0F)) + "\n";
}

TEST(TutorialScript, FollowingTheHandWithoutAVideoEndsTheTutorialWithinAMinuteAndThenATapSpeedsTheGameUp) {
  // Where the board lies, from a first run of the same game.
  glm::vec2 inventory(0.0F), head(0.0F), next(0.0F);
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
    head = scale * driver.WindowOf(grid.m_Slots.at(0)->GetTransform().GetPosition());
    for (const auto& slot : grid.m_SortedSlots)
      if (slot->IsCanBePlaced()) {
        next = scale * driver.WindowOf(slot->GetTransform().GetPosition());
        break;
      }
    lift = scale * (driver.WindowOf(glm::vec3(0.0F)) - driver.WindowOf(glm::vec3(0.0F, 1.0F, 0.0F))).y;
  }
  Zarvo::Testing::TestWorld tw(Zarvo::Testing::BootFixture::Bare());
  const auto script = tw.DataDir() / "follow-the-hand.txt";
  std::ofstream(script) << FollowTheHand(inventory, head, next, lift);
  Zarvo::Game::LaunchOptions options;
  options.m_Input = script;
  options.m_Ads = "never";
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), options, error)) << error;
  tw.StepRealSeconds(59.4);
  ASSERT_TRUE(Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted) << tw.Log().Dump();
  EXPECT_FALSE(tw.Log().Contains("Rewarded")) << "no video asked for";
  EXPECT_EQ(tw.Time().TimeScale(), 1.0F);
  // The tap is a press and a release 0.05 s later; the frame of the release speeds the game up.
  EXPECT_TRUE(tw.StepUntil([&] { return tw.Time().TimeScale() == 2.0F; }, 12));
  tw.Quit();
  std::ifstream in(tw.DataDir() / "data.json");
  const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(saved.find("\"m_isTutorialCompleted\":true"), std::string::npos);
  EXPECT_NE(saved.find("\"m_PlacementItemId\":\"Gear_2\""), std::string::npos) << "the merged gear is on the board";
}

}  // namespace

TEST_F(TutorialTest, ALevelEndedMidStepTakesTheHandAwayAndPlayBringsItBack) {
  BootAndPlay();
  ASSERT_TRUE(tw.StepUntil([&] { return Tutorial().IsRunning(); }, 600));
  const UI::TutorialController& tutorial = Tutorial();
  const auto& step = tutorial.m_Tutorials.at(static_cast<std::size_t>(tutorial.m_Index));
  const Engine::SceneObject& hand = *step.m_Tutorial->m_TutorialObject.Get();
  ASSERT_TRUE(hand.IsActiveInHierarchy());
  Remote().m_IsDebug = true;
  UI::GameScreen::Instance()->Show(nullptr);
  ASSERT_TRUE(Press("DebugFailBtn"));
  ASSERT_TRUE(InState(State::Failed, 10));
  tw.StepFrames(2);
  EXPECT_FALSE(hand.IsActiveInHierarchy()) << "no hand over the failed screen";
  ASSERT_TRUE(tw.StepUntil([&] { return Engine::UI::Button::FindByName(tw.World(), "RestartBtn") != nullptr; }, 300));
  ASSERT_TRUE(Press("RestartBtn"));
  ASSERT_TRUE(InState(State::WaitingPlayerAct, 600));
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(tw.StepUntil([&] { return Tutorial().IsRunning() && Tutorial().m_Tutorials.at(
                                            static_cast<std::size_t>(Tutorial().m_Index)).m_Tutorial->m_TutorialObject->IsActiveInHierarchy(); },
                          600))
      << "the step's hand again once play is back";
}
