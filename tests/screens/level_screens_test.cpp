/*
 * Plays the game's screens through a level and checks which of them show at each point: waiting
 * for the first tap, playing, a duel, a rival's board, and the tutorial. Each test boots a game
 * through the fixture, then presses buttons, triggers events or sends pointer input, and reads the
 * result from the screens, the game state, the log or the analytics lines. Screens and managers
 * are reached through their Instance() calls, so a test must boot before it touches them. Later
 * tests map board pieces and rectangles to canvas points, to check which control a touch would
 * land on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/economy/base_boost_controller.h"
#include "game/flow/actions/action_play.h"
#include "game/flow/actions/action_wait_tap_to_play.h"
#include "engine/camera/camera_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"
#include "game/ui/settings_bar.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/ui/property_btn.h"
#include "game/ui/duel_screen.h"
#include "game/ui/game_screen.h"
#include "game/ui/joystick_screen.h"
#include "game/ui/tap_to_play_screen.h"
#include "game/ui/tutorial_screen.h"
#include "game/ui/view_screen.h"
#include "game/ui/wait_player_act_screen.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Managers::EventManager;
using Zarvo::Managers::LevelManager;
using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;
namespace Events = Zarvo::Events;

namespace {

// True only if the screen exists, its state is Shown and its content root is switched on, so a
// state that changes without its content still counts as not shown. A screen without an instance
// gives false, so an EXPECT_FALSE on this also passes when the screen was never created.
template <class S>
bool Shown() {
  const S* screen = S::Instance();
  return screen != nullptr && screen->m_State == S::State::Shown && screen->GetContentRoot()->IsActiveSelf();
}

// Counts its set-ups, in place of the boost buttons' controller.
class CountingBoosts : public UI::BaseBoostController {
 public:
  int m_Setups = 0;
  void Setup() override { ++m_Setups; }
};

TEST_F(ScreensFixture, TheFirstLevelWaitsForATapThenTheGameScreenTakesOver) {
  Boot({}, false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  // Time for a start without a tap to happen, if there were one; the state checked next must still
  // be the waiting one.
  tw.StepSeconds(2.0);
  EXPECT_EQ(Game().m_State, State::WaitingPlayerAct) << "no play without the player";
  EXPECT_TRUE(Shown<UI::WaitPlayerActScreen>());
  EXPECT_FALSE(Shown<UI::TapToPlayScreen>()) << "its state passed by itself";
  EXPECT_FALSE(Shown<UI::GameScreen>());
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing, 5));
  // The state has only just changed, so one more frame runs before the screens are read.
  tw.StepFrame();
  EXPECT_FALSE(Shown<UI::WaitPlayerActScreen>());
  EXPECT_TRUE(Shown<UI::GameScreen>());
  EXPECT_TRUE(Shown<UI::JoystickScreen>());
  EXPECT_FALSE(Press("PlayBtn")) << "a hidden screen's button cannot be pressed";
}

TEST_F(ScreensFixture, TheTapToPlayButtonPassesItsWaitAndReports) {
  BootAndPlay();
  auto* wait = ActionOf<Zarvo::LevelLoop::ActionWaitTapToPlay>(Events::States::WaitTapToPlay);
  ASSERT_NE(wait, nullptr);
  // Cleared first, so that the true expected below can only come from this click and not from the
  // way into play that BootAndPlay has already taken.
  wait->m_IsTapToPlayPassed = false;
  UI::TapToPlayScreen::Instance()->OnClickPlayBtn();
  EXPECT_TRUE(wait->m_IsTapToPlayPassed);
  const auto reported = Analytics("event", "btn_taptoplay_tapped");
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_EQ(reported[0].value("level", 0), 1);
  // One tap leaves two analytics lines, one of each kind, and neither may be doubled.
  EXPECT_EQ(Analytics("analytics_event", "btn_taptoplay_tapped").size(), 1U);

  // With an action of another kind in the state, the button only reports.
  auto* state = Zarvo::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
  // Kept so that the state gets its own action back after the click; the entry belongs to the
  // shared state DB, which the rest of the game reads too.
  const auto action = state->m_Action;
  state->m_Action = std::make_shared<Zarvo::LevelLoop::ActionPlay>();
  UI::TapToPlayScreen::Instance()->OnClickPlayBtn();
  state->m_Action = action;
  EXPECT_EQ(Analytics("event", "btn_taptoplay_tapped").size(), 2U);
}

TEST_F(ScreensFixture, TheDebugButtonsShowOnlyInDebugMode) {
  BootAndPlay();
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "release");
    Remote().m_IsDebug = debug;
    UI::GameScreen& screen = *UI::GameScreen::Instance();
    // The screen is already up from the boot when the flag changes, so it is hidden and shown
    // again to take up the new value.
    screen.Hide();
    screen.Show();
    EXPECT_EQ(screen.m_DebugButtons->IsActiveSelf(), debug);
    EXPECT_EQ(Press("DebugIncreaseCoinBtn"), debug);
  }
}

TEST_F(ScreensFixture, DebugButtonsMoveTheInLevelCoinsAndEndTheLevel) {
  BootAndPlay();
  Remote().m_IsDebug = true;
  UI::GameScreen::Instance()->Show(nullptr);
  ASSERT_TRUE(Press("DebugIncreaseCoinBtn"));
  ASSERT_TRUE(Press("DebugIncreaseCoinBtn"));
  ASSERT_TRUE(Press("DebugDecreaseCoinBtn"));
  // Two increases and one decrease of 10 each: 10 + 10 - 10 = 10.
  EXPECT_EQ(InLevelCoins(), 10);
  EXPECT_EQ(Transactions("ingame_coin", "debug_console"), (std::vector<std::int64_t>{10, 10, -10}));
  EXPECT_TRUE(Transactions("coin", "debug_console").empty()) << "the player's coins are untouched";
  ASSERT_TRUE(Press("DebugFailBtn"));
  EXPECT_EQ(Game().m_State, State::Failed);
  // Put back by hand, so that each button is tried from play and the next check cannot pass on the
  // state the last button left.
  Game().m_State = State::Playing;
  ASSERT_TRUE(Press("DebugCompleteBtn"));
  EXPECT_EQ(Game().m_State, State::Completed);
  Game().m_State = State::Playing;
  ASSERT_TRUE(Press("DebugFinishBtn"));
  EXPECT_EQ(Game().m_State, State::Finishing);
  // Nothing decides the level (no duel): it ends lost, on a screen with its way on.
  ASSERT_TRUE(InState(State::Failed, 120));
  ASSERT_TRUE(tw.StepUntil([&] { return Engine::UI::Button::FindByName(tw.World(), "RestartBtn") != nullptr; }, 300));
}

TEST_F(ScreensFixture, WithoutADuelControllerTheGameScreenOffersNoDuel) {
  BootAndPlay();
  EXPECT_FALSE(Press("DuelBtn"));
  EXPECT_EQ(LevelManager::Instance()->m_CurrentState, LevelManager::State::Clicker);
}

TEST_F(ScreensFixture, ARivalsBoardSwapsTheScreensAndClosingItComesBack) {
  BootAndPlay();
  // The counter sits on an object of the loaded UIScene and the screen is pointed at it, so each
  // set-up the screen asks for shows up in m_Setups.
  auto& boosts = tw.Scenes().FindLoaded("UIScene")->CreateObject("Boosts").AddComponent<CountingBoosts>();
  UI::GameScreen::Instance()->m_BoostController = &boosts;
  LevelManager::Instance()->SetState(LevelManager::State::View);
  EventManager::TriggerEvent(Events::ViewModeActive, nullptr);
  EXPECT_FALSE(Shown<UI::GameScreen>());
  EXPECT_TRUE(Shown<UI::ViewScreen>());
  ASSERT_TRUE(Press("CloseBtn"));
  EXPECT_EQ(LevelManager::Instance()->m_CurrentState, LevelManager::State::Clicker);
  EXPECT_FALSE(Shown<UI::ViewScreen>());
  EXPECT_TRUE(Shown<UI::GameScreen>());
  EXPECT_EQ(boosts.m_Setups, 1) << "the boosts are set up again";
  UI::GameScreen::Instance()->Show(nullptr);
  EXPECT_EQ(boosts.m_Setups, 2) << "also when the screen was already shown";
}

TEST_F(ScreensFixture, TheDuelScreenFollowsTheDuelAndHidesTheGameScreen) {
  BootAndPlay();
  // An event to fire and whether the duel and game screens show after it. The rows run in order on
  // one game, so each starts from what the row before left: after DuelEnd neither screen shows,
  // and the game screen returns only with PlayStart.
  struct Step {
    std::string_view m_Event;
    bool m_Duel;
    bool m_Game;
  };
  const Step steps[] = {{Events::DuelStart, true, false},
                        {Events::DuelEnd, false, false},
                        {Events::DuelReturn, true, false},
                        {Events::DuelEnd, false, false},
                        {Events::PlayStart, false, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.m_Event));
    EventManager::TriggerEvent(step.m_Event, nullptr);
    EXPECT_EQ(Shown<UI::DuelScreen>(), step.m_Duel);
    EXPECT_EQ(Shown<UI::GameScreen>(), step.m_Game);
  }
}

TEST_F(ScreensFixture, TheTutorialScreenShowsAtPlayOnlyBeforeTheTutorialIsDone) {
  BootAndPlay();
  EXPECT_TRUE(Shown<UI::TutorialScreen>()) << "a new game";
  // Hidden by hand, because the boot into play has already shown it; otherwise the last check
  // could not tell whether PlayStart brought it up again.
  UI::TutorialScreen::Instance()->Hide();
  Data().m_Data.m_isTutorialCompleted = true;
  EventManager::TriggerEvent(Events::PlayStart, nullptr);
  EXPECT_FALSE(Shown<UI::TutorialScreen>());
}

TEST_F(ScreensFixture, TheUpgradeCardsLeaveTheBoardAndTheInventoryFreeToTouch) {
  BootAndPlay();
  Data().m_Data.m_isTutorialCompleted = true;  // its steps leave only what they teach touchable
  tw.StepSeconds(1.0);  // the board's camera has settled
  auto& events = Engine::UI::EventSystem::Of(tw.World());
  const float height = Engine::CameraSystem::Of(tw.World()).GetScreenSize().y;
  const Engine::Camera& camera = *Game().m_MainCam.Get();
  // A board piece's point in canvas pixels (top-left origin).
  auto canvasPoint = [&](const Engine::SceneObject& _piece) {
    // The screen point counts y from the bottom and the canvas from the top, so y is flipped: on a
    // screen 1000 high, a point at y 300 becomes 700.
    const glm::vec3 screen = camera.WorldToScreenPoint(_piece.GetTransform().GetPosition());
    return glm::vec2(screen.x, height - screen.y);
  };
  const Zarvo::Game::Grid& grid = *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get();
  for (const auto& slot : grid.m_MergeSlots)
    EXPECT_FALSE(events.IsOverInterface(canvasPoint(slot->GetObject()))) << slot->GetObject().GetName();
  // Hidden slots take no gear: the board frames the open ones (and the next offer).
  for (const auto& slot : grid.m_Slots) {
    if (slot->m_State == Zarvo::Game::BaseGridSlot::State::Hide) continue;
    EXPECT_FALSE(events.IsOverInterface(canvasPoint(slot->GetObject()))) << slot->GetObject().GetName();
  }
  for (const auto* button : tw.World().FindAllOfType<UI::PropertyBtn>()) {
    const auto* rect = button->GetObject().GetComponent<Engine::UI::RectTransform>();
    // The middle in the rectangle's own space, carried to the canvas by its matrix: a minimum of
    // (-100, -40) with a size of (200, 80) gives (0, 0) before the matrix is applied.
    const glm::vec2 centre = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
    // The topmost answer must be this card's own button, so nothing else may lie over its middle.
    EXPECT_EQ(events.ControlAt(centre), button->m_Btn.Get()) << button->GetObject().GetName() << " takes its touches";
    // Canvas y grows downwards, so above 0.75 of the height means the lowest quarter of the
    // screen.
    EXPECT_GT(centre.y, 0.75F * height) << "at the bottom";
  }
}

TEST_F(ScreensFixture, TheJoystickWritesItsPositionToTheLog) {
  BootAndPlay();
  UI::JoystickScreen::Instance()->OnJoystickMove({0.25F, -1.0F});
  // Both numbers are written with two decimals, so -1 appears as -1.00.
  EXPECT_TRUE(tw.Log().Contains("(0.25, -1.00)"));
}

// A touch ended by the window losing its focus lets the button go without a click; a release
// the player makes clicks.
TEST_F(ScreensFixture, AButtonHeldWhenTheWindowLosesItsFocusIsNotClicked) {
  BootAndPlay();
  tw.StepSeconds(1.0);  // the splash has gone
  const Engine::SceneObject* panel = tw.World().FindFirstOfType<UI::SettingsBar>()->GetObject().FindChild("SettingsPanel");
  const auto* rect = Engine::UI::Button::FindByName(tw.World(), "SettingsButton")->GetObject().GetComponent<Engine::UI::RectTransform>();
  const glm::vec2 centre = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
  auto& events = Engine::UI::EventSystem::Of(tw.World());
  // Without a control under the point, the cancelled round would pass with a touch that hit
  // nothing.
  ASSERT_NE(events.ControlAt(centre), nullptr);
  // The cancelled touch goes first, while the panel is still closed, so a wrong click would open
  // it and be seen. The real release then opens it, which also proves that the point and the
  // button work.
  for (const bool cancelled : {true, false}) {
    events.PointerDown(0, centre);
    events.PointerUp(0, centre, cancelled);
    tw.StepFrame();
    EXPECT_EQ(panel->IsActiveInHierarchy(), !cancelled) << (cancelled ? "cancelled" : "let go");
  }
}

// The settings panel names its two switches; a tap anywhere outside it closes it, a tap on it does not.
TEST_F(ScreensFixture, TheSettingsPanelNamesItsSwitchesAndATapOutsideClosesIt) {
  BootAndPlay();
  tw.StepSeconds(1.0);  // the splash has gone
  auto* bar = tw.World().FindFirstOfType<UI::SettingsBar>();
  ASSERT_NE(bar, nullptr);
  Engine::SceneObject* panel = bar->GetObject().FindChild("SettingsPanel");
  Engine::SceneObject* outsideObject = bar->GetObject().FindChild("SettingsOutside");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(outsideObject, nullptr);
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "SettingsButton"));
  tw.StepFrame();
  ASSERT_TRUE(panel->IsActiveInHierarchy());
  std::vector<std::string> labels;
  std::vector<Engine::UI::Text*> texts;
  // Gathers the texts of the whole panel, so the labels may sit at any depth below it and in any
  // order.
  panel->GetComponentsInChildren<Engine::UI::Text>(texts);
  for (const auto* text : texts) labels.push_back(text->GetText());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "SOUND"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "HAPTICS"), labels.end());

  auto& events = Engine::UI::EventSystem::Of(tw.World());
  const auto* rect = panel->GetComponent<Engine::UI::RectTransform>();
  // A point three quarters across the panel and halfway down, given as a fraction of its size so
  // that it holds for any layout.
  const glm::vec2 onPanel = rect->GetCanvasMatrix().Apply(rect->GetMin() + glm::vec2(0.75F, 0.5F) * rect->GetSize());
  const auto* outside = outsideObject->GetComponent<Zarvo::UI::CoreButton>();
  EXPECT_NE(events.ControlAt(onPanel), outside) << "the panel takes its own taps";
  const auto* whole = outsideObject->GetComponent<Engine::UI::RectTransform>();
  const glm::vec2 onBoard = whole->GetCanvasMatrix().Apply(whole->GetMin() + glm::vec2(0.3F, 0.5F) * whole->GetSize());
  EXPECT_EQ(events.ControlAt(onBoard), outside) << "the board is outside";
  // This presses the button by name and not through a pointer, so where a touch would land is
  // covered by the two ControlAt checks above.
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "SettingsOutside"));
  tw.StepFrame();
  EXPECT_FALSE(panel->IsActiveInHierarchy());
  // The outside button must go away with the panel, or it would keep taking the taps meant for the
  // board.
  EXPECT_FALSE(outsideObject->IsActiveSelf());
  EXPECT_FALSE(bar->IsShown());
}

}  // namespace
