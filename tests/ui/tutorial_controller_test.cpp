/*
 * Checks the first-play tutorial from its content to its end: reading the steps, building the
 * controller from them, running them on game events, and restoring what they blocked. A controller
 * waits about a second, starts step 0, and moves on when the event named by the running step is
 * raised; after the last step it sets m_isTutorialCompleted in the save data. While a step runs,
 * touchable components that it does not name are switched off and recorded in m_DeactivedObjects.
 * Tests therefore step the world by 1.1 seconds before they raise an event that should count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset_reader.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_button.h"
#include "game/kit/core_button.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/level_screens.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/tutorial_hand_positioner.h"
#include "game/ui/tutorial_steps.h"
#include "game/ui/tutorial_object.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;
using Zarvo::UI::TutorialController;
namespace Events = Zarvo::Events;
namespace Managers = Zarvo::Managers;

namespace {

// The fixture puts only the first of these layers in m_TouchLayers, so colliders on the second
// must be left alone by every step.
constexpr int kTouchLayer = 3;
constexpr int kBallLayer = 4;

// A controller over hand-made steps in a bare world: only the event bus and the save data.
struct TutorialFixture : ::testing::Test {
  TestWorld tw;
  TutorialController* controller = nullptr;

  void SetUp() override {
    Zarvo::Game::RegisterGameAssetTypes();
    // Raise goes through this manager, so it has to exist before any event is triggered.
    tw.Create("EventManager").AddComponent<Managers::EventManager>();
  }
  Zarvo::Data::PlayerData& Save() { return *Zarvo::Data::PlayerData::Instance(); }
  // A controller with one step per completion event, each leaving _active touchable.
  TutorialController& Make(const std::vector<std::string>& _events, const std::vector<std::string>& _active = {}) {
    auto& object = tw.Create("TutorialController");
    // The object stays inactive until Begin, so that steps, save flags and scene objects can be
    // set up before the controller starts its one-second wait.
    object.SetActive(false);
    controller = &object.AddComponent<TutorialController>();
    controller->m_TouchLayers = Engine::LayerMask::Of(kTouchLayer);
    for (const std::string& name : _events) {
      TutorialController::Tutorial& step = controller->m_Tutorials.emplace_back();
      step.m_CompleteEventName = name;
      step.m_ActiveObjects = _active;
    }
    return *controller;
  }
  void Begin() {
    controller->GetObject().SetActive(true);
    tw.StepFrame();
  }
  static void Raise(std::string_view _name) { Managers::EventManager::TriggerEvent(_name, nullptr); }
};

TEST(TutorialSteps, StepsFollowTheirEventsInOrder) {
  using A = std::vector<std::string>;
  // Each row lists the steps by the event they wait for, then the events raised. An event is
  // compared with the step running at that moment and is not kept for later: in the second row
  // PlacedSlot comes while AddGear is awaited, so only AddGear counts and the index ends at 1.
  struct Case {
    const char* m_What;
    A m_Steps;
    A m_Events;
    int m_Index;  // the step running after the events; -1: the tutorial is done
  };
  const std::string add(Events::AddGear), placed(Events::PlacedSlot), merged(Events::MergeGears);
  const Case cases[] = {
      {"an AddGear while the step waits for PlacedSlot changes nothing", {placed, merged}, {add}, 0},
      {"a purchase places its gear before it reports it: one step", {add, placed}, {placed, add}, 1},
      {"a swap places two gears: the first ends the step", {placed, merged}, {placed, placed}, 1},
      {"a swap ends two placing steps in a row", {placed, placed, merged}, {placed, placed}, 2},
      {"a merge places the new gear, then reports the merge", {placed, merged}, {placed, merged}, -1},
      {"the last step's event completes the tutorial", {add}, {add}, -1},
  };
  for (const Case& c : cases) {
    // The row that completes the tutorial is followed by another that expects to start at 0, so
    // the completed flag must not carry over from one world to the next.
    TestWorld world;
    Zarvo::Game::RegisterGameAssetTypes();
    world.Create("EventManager").AddComponent<Managers::EventManager>();
    auto& object = world.Create("TutorialController");
    auto& tutorial = object.AddComponent<TutorialController>();
    // The controller's object is already active here, so the steps have to be in place before the
    // first frame is stepped.
    for (const std::string& name : c.m_Steps) tutorial.m_Tutorials.emplace_back().m_CompleteEventName = name;
    world.StepSeconds(1.1);
    // A failure here means that the first step never began, and the events below would prove
    // nothing.
    ASSERT_EQ(tutorial.m_Index, 0) << c.m_What;
    for (const std::string& name : c.m_Events) Managers::EventManager::TriggerEvent(name, nullptr);
    const bool done = Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted;
    if (c.m_Index < 0) {
      EXPECT_TRUE(done) << c.m_What;
    } else {
      EXPECT_FALSE(done) << c.m_What;
      EXPECT_EQ(tutorial.m_Index, c.m_Index) << c.m_What;
    }
  }
}

TEST_F(TutorialFixture, EventsBeforeTheFirstStepAreIgnoredAndItStartsASecondAfterTheController) {
  Make({std::string(Events::AddGear), std::string(Events::MergeGears)});
  Begin();
  Raise(Events::AddGear);
  tw.StepSeconds(0.9);
  // An index of -1 means that no step has begun. The second early event is raised just before the
  // start, to catch a controller that remembers it.
  EXPECT_EQ(controller->m_Index, -1);
  Raise(Events::AddGear);
  tw.StepSeconds(0.2);
  EXPECT_EQ(controller->m_Index, 0) << "the early AddGear did not count";
  EXPECT_FALSE(controller->m_Tutorials[0].m_isCompleted);
}

TEST_F(TutorialFixture, WithoutStepsTheTutorialIsDoneASecondAfterStart) {
  Make({});
  Begin();
  // An empty list ends at the moment the first step would have begun, not at once, so the flag is
  // still clear after 0.9 seconds.
  tw.StepSeconds(0.9);
  EXPECT_FALSE(Save().m_Data.m_isTutorialCompleted);
  tw.StepSeconds(0.2);
  EXPECT_TRUE(Save().m_Data.m_isTutorialCompleted);
  EXPECT_TRUE(tw.Log().Contains("[Tutorial] Tutorial completed"));
}

TEST_F(TutorialFixture, AFinishedTutorialDoesNothing) {
  // The flag must be set before Begin, because the controller is expected to find it when it
  // starts and then block nothing.
  Save().m_Data.m_isTutorialCompleted = true;
  Make({std::string(Events::AddGear)});
  auto& button = tw.Create("IncomeBtn").AddComponent<Zarvo::UI::CoreButton>();
  Begin();
  tw.StepSeconds(2.0);
  Raise(Events::AddGear);
  EXPECT_EQ(controller->m_Index, -1);
  EXPECT_TRUE(button.IsEnabled());
  EXPECT_FALSE(controller->m_Tutorials[0].m_isCompleted);
}

TEST_F(TutorialFixture, AStepBlocksTouchesOnlyAndItsEndRestoresExactlyWhatItBlocked) {
  // Both steps share the same list of touchable names, so the second blocks the same objects again
  // and the restore can be checked across a change of step.
  Make({std::string(Events::PlacedSlot), std::string(Events::MergeGears)}, {"Keep", "Circle_1(Clone)*"});
  auto touchable = [&](const std::string& _name, int _layer) -> Engine::Collider& {
    auto& object = tw.Create(_name);
    object.SetLayer(_layer);
    return object.AddComponent<Engine::BoxCollider>();
  };
  Engine::Collider& keep = touchable("Keep", kTouchLayer);
  Engine::Collider& copy = touchable("Circle_1(Clone)_7", kTouchLayer);
  Engine::Collider& slot = touchable("Slot_3", kTouchLayer);
  Engine::Collider& ball = touchable("Ball", kBallLayer);
  Engine::Collider& off = touchable("Slot_Off", kTouchLayer);
  // A component that is off before the step begins must not be recorded, or the restore would
  // switch on something that the tutorial never switched off.
  off.SetEnabled(false);
  // Both a collider and a button: the collider is what the finger touches.
  Engine::SceneObject& both = tw.Create("Both");
  both.SetLayer(kTouchLayer);
  // With a collider on the touch layer, only the collider is blocked and the button component
  // stays enabled.
  auto& bothCollider = both.AddComponent<Engine::BoxCollider>();
  auto& bothButton = both.AddComponent<Zarvo::UI::CoreButton>();
  auto& core = tw.Create("IncomeBtn").AddComponent<Zarvo::UI::CoreButton>();
  auto& plain = tw.Create("Plain").AddComponent<Engine::UI::Button>();
  // A board button sits on the default layer: its own component is what the step switches off.
  Engine::SceneObject& board = tw.Create("CoinMethodBtn");
  auto& boardCollider = board.AddComponent<Engine::BoxCollider>();
  auto& boardButton = board.AddComponent<Zarvo::Game::BoardButton>();
  Begin();
  tw.StepSeconds(1.1);
  ASSERT_EQ(controller->m_Index, 0);

  // The flag in each entry is the enabled state expected while the first step runs. The rows cover
  // exact and prefix names, layers, a component that was already off, and the choice between
  // collider and button.
  const std::map<std::string, std::pair<const Engine::Component*, bool>> blocked = {
      {"named", {&keep, true}},          {"named by prefix", {&copy, true}},
      {"a slot", {&slot, false}},        {"a contact ball is physics", {&ball, true}},
      {"already off", {&off, false}},    {"collider of both", {&bothCollider, false}},
      {"button of both", {&bothButton, true}}, {"interface button", {&core, false}},
      {"plain button", {&plain, false}}, {"board button's collider", {&boardCollider, true}},
      {"board button", {&boardButton, false}}};
  for (const auto& [what, entry] : blocked) EXPECT_EQ(entry.first->IsEnabled(), entry.second) << what;
  // The five are the slot, the collider of Both, IncomeBtn, Plain and the board button. Slot_Off
  // is missing because it was off already.
  EXPECT_EQ(controller->m_DeactivedObjects.size(), 5U);

  Raise(Events::PlacedSlot);
  ASSERT_EQ(controller->m_Index, 1);
  EXPECT_FALSE(core.IsEnabled()) << "the next step blocks again";
  // The second step has made its blocks by now, with this collider still off, so its record does
  // not contain it.
  off.SetEnabled(true);  // someone else's choice, between the steps' blocks
  Raise(Events::MergeGears);
  ASSERT_TRUE(Save().m_Data.m_isTutorialCompleted);
  // Slot_Off is left out, since its state is not the tutorial's to restore.
  const std::vector<const Engine::Component*> all = {&keep, &copy, &slot, &ball, &bothCollider, &bothButton,
                                                     &core, &plain, &boardCollider, &boardButton};
  for (const Engine::Component* c : all)
    EXPECT_TRUE(c->IsEnabled()) << c->GetObject().GetName();
  EXPECT_TRUE(controller->m_DeactivedObjects.empty());
  // Switching it off after the end and running a frame would expose a late or repeated restore.
  off.SetEnabled(false);
  tw.StepFrame();
  EXPECT_FALSE(off.IsEnabled()) << "nothing the tutorial did not block is switched on";
}

TEST_F(TutorialFixture, TheFlagSetElsewhereEndsTheRunningStepAndRestoresItsBlocks) {
  Make({std::string(Events::MergeGears)});
  auto& core = tw.Create("IncomeBtn").AddComponent<Zarvo::UI::CoreButton>();
  Begin();
  tw.StepSeconds(1.1);
  ASSERT_FALSE(core.IsEnabled());
  Save().m_Data.m_isTutorialCompleted = true;
  // No event is raised, so the controller has to notice the flag by itself, and it gets one frame
  // to do so.
  tw.StepFrame();
  EXPECT_TRUE(core.IsEnabled());
  EXPECT_TRUE(controller->m_Tutorials[0].m_isCompleted);
}

TEST_F(TutorialFixture, ALockedGearIsHeldOnlyWhileItsStepRuns) {
  // The pattern * keeps everything touchable in both steps, so what the checks below see comes
  // from m_LockedObjects alone.
  Make({std::string(Events::AddGear), std::string(Events::MergeGears)}, {"*"});
  controller->m_Tutorials[1].m_LockedObjects = {"Circle_1(Clone)_1"};
  Engine::SceneObject& gear = tw.Create("Circle_1(Clone)_1");
  // This gear differs from the locked one only in its last digit, so a lock that matched on a
  // shared prefix would be caught.
  const Engine::SceneObject& other = tw.Create("Circle_1(Clone)_0");
  Begin();
  EXPECT_FALSE(controller->IsDragLocked(gear)) << "before the tutorial";
  tw.StepSeconds(1.1);
  EXPECT_FALSE(controller->IsDragLocked(gear)) << "a step that does not lock it";
  Raise(Events::AddGear);
  EXPECT_TRUE(controller->IsDragLocked(gear));
  EXPECT_FALSE(controller->IsDragLocked(other));
  Raise(Events::MergeGears);
  EXPECT_FALSE(controller->IsDragLocked(gear)) << "after the tutorial";
}

TEST(TutorialQuit, AQuitBeforeTheEndResetsOnlyAGameThatWasNewWhenTheTutorialBegan) {
  for (const bool fresh : {true, false}) {
    TestWorld world;
    Zarvo::Game::RegisterGameAssetTypes();
    world.Create("EventManager").AddComponent<Managers::EventManager>();
    auto& save = *Zarvo::Data::PlayerData::Instance();
    // The save starts from default values, so the coins set below are the only thing that tells a
    // reset game from a kept one.
    save.m_Data = {};
    save.m_LoadedNewGame = fresh;  // else a tester cleared the flag on a real game
    auto& tutorial = world.Create("TutorialController").AddComponent<TutorialController>();
    tutorial.m_Tutorials.emplace_back().m_CompleteEventName = std::string(Events::AddGear);
    // The second step is never finished, which leaves the tutorial under way when the world quits.
    tutorial.m_Tutorials.emplace_back().m_CompleteEventName = std::string(Events::MergeGears);
    world.StepSeconds(1.1);
    Managers::EventManager::TriggerEvent(Events::AddGear, nullptr);
    ASSERT_EQ(tutorial.m_Index, 1);
    save.m_Data.m_Currencies.m_Coin.m_Value = 120;  // earned during the tutorial
    world.Quit();
    // A new game is reset and written to disk. For a game that was not new no file appears, so
    // this quit must not have saved it.
    EXPECT_EQ(std::filesystem::exists(world.DataDir() / "data.json"), fresh) << fresh;
    // The coins are gone after the reset of a new game, while an older game still holds its 120 in
    // memory.
    EXPECT_EQ(save.m_Data.m_Currencies.m_Coin.m_Value == 120, !fresh) << fresh;
  }
}

TEST(TutorialNames, APatternIsANameOrAPrefixEndingInAStar) {
  struct Case {
    std::vector<std::string> m_Patterns;
    const char* m_Name;
    bool m_Matches;
  };
  // Without a star the whole name must match, including case. With one, the text before it must
  // begin the name: Circle_* fails on Circle because the underscore is part of the prefix. One
  // matching pattern in the list is enough, a star alone matches anything, and an empty list
  // matches nothing.
  const Case cases[] = {
      {{"AddBtn"}, "AddBtn", true},
      {{"AddBtn"}, "AddBtn2", false},
      {{"AddBtn"}, "addbtn", false},
      {{"Circle_*"}, "Circle_1(Clone)_12", true},
      {{"Circle_*"}, "Circle", false},
      {{"Slot_*", "AddBtn"}, "Slot_M1", true},
      {{"*"}, "anything", true},
      {{""}, "", true},
      {{}, "AddBtn", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TutorialController::Matches(c.m_Patterns, c.m_Name), c.m_Matches) << c.m_Name;
}

TEST(TutorialObject, OnlyTheNamedHintShowsAndAnIndexOutsideTheHintsShowsNoneWithOneWarning) {
  TestWorld tw;
  Engine::SceneObject& hints = tw.Create("Hints");
  for (const char* name : {"Hint_0", "Hint_1", "Hint_2"}) hints.CreateChild(name).SetActive(false);
  Engine::SceneObject& own = tw.Create("Own");
  own.SetActive(false);
  auto& hint = tw.Create("Step").AddComponent<Zarvo::UI::TutorialObject>();
  hint.m_Id = "Merge";
  hint.m_TutorialObject = &own;
  hint.m_HintsPlaceholder = &hints;
  // Gives one digit per hint in child order, 1 for active, so index 1 of three hints reads 010.
  auto shown = [&] {
    std::string out;
    for (std::size_t i = 0; i < hints.GetChildCount(); ++i) out += hints.GetChild(i).IsActiveSelf() ? '1' : '0';
    return out;
  };
  hint.m_HintIndex = 1;
  hint.ShowTutorial();
  EXPECT_TRUE(own.IsActiveSelf());
  EXPECT_EQ(shown(), "010");
  hint.HideTutorial();
  EXPECT_FALSE(own.IsActiveSelf());
  EXPECT_EQ(shown(), "000");
  // Index 3 is one past the last hint, and -2 is below -1, the value used for no hint at all.
  for (const int index : {3, -2}) {
    hint.m_HintIndex = index;
    hint.ShowTutorial();
    hint.ShowTutorial();
    EXPECT_EQ(shown(), "000") << index;
  }
  // ShowTutorial ran four times with two different bad indices, yet a single warning is expected,
  // so the object has to remember that it has warned.
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 1);
  hint.m_HintIndex = -1;
  hint.ShowTutorial();
  EXPECT_EQ(shown(), "000") << "no particular hint";
}

}  // namespace

namespace {

TEST(TutorialLayout, TheStepsOfTheContentBecomeTheControllersAndOnesThatCouldNeverEndAreLeftOut) {
  TestWorld tw;
  auto steps = std::make_shared<Zarvo::UI::TutorialSteps>();
  steps->m_Hints = {"Buy", "Merge"};
  // RankPanelShow and the empty name are the two events that end no step. They stand between and
  // after the good ones, so the steps that remain must close up without a gap.
  for (const char* event : {"AddGear", "RankPanelShow", "MergeGears", ""}) {
    Zarvo::UI::TutorialSteps::Step& step = steps->m_Steps.emplace_back();
    step.m_Id = std::string("Wait") + event;
    step.m_CompleteEventName = event;
    step.m_HintIndex = 1;
    step.m_ActiveObjects = {"AddBtn"};
  }
  // The type is stored as a number, where 1 must become Type::A. Camera 7 lies outside the known
  // ones and must be brought back to UICam.
  steps->m_Steps[0].m_Hand = {.m_Type = 1, .m_ObjectName_A = "AddBtn", .m_Obj_A_Cam = 7};
  tw.World().GetAssets().SetFolder(Zarvo::Core::Utilities::kSettingsFolder, {steps});
  Engine::SceneObject& root = tw.Create("Canvas");
  Zarvo::UI::LevelScreens::BuildTutorial(root);
  auto* tutorial = root.GetComponentInChildren<TutorialController>(true);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->m_Tutorials.size(), 2U);
  EXPECT_EQ(tutorial->m_Tutorials[0].m_CompleteEventName, "AddGear");
  EXPECT_EQ(tutorial->m_Tutorials[1].m_CompleteEventName, "MergeGears");
  EXPECT_EQ(tutorial->m_Tutorials[1].m_ActiveObjects, std::vector<std::string>{"AddBtn"});
  // Each step left out is reported once, so content that loses a step does not do so silently.
  EXPECT_EQ(tw.Log().Count("ends no step"), 2);
  const auto* hand = root.GetComponentInChildren<Zarvo::UI::TutorialHandPositioner>(true);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->m_Type, Zarvo::UI::TutorialHandPositioner::Type::A);
  EXPECT_EQ(hand->m_Obj_A_Cam, Zarvo::UI::TutorialHandPositioner::Camera::UICam) << "an unknown camera is the nearest one";
  // Index 1 is the third step of the content, because the one before it was dropped; its hint must
  // have moved along with it.
  const auto* hint = tutorial->m_Tutorials[1].m_Tutorial.Get();
  ASSERT_NE(hint, nullptr);
  // The placeholder gets one child per text in m_Hints, not one per step.
  EXPECT_EQ(hint->m_HintsPlaceholder->GetChildCount(), 2U);
}

}  // namespace

namespace {

TEST(TutorialStepsFile, BadValuesKeepTheirDefaultsWithAProblemNamed) {
  struct Case {
    const char* m_Json;
    float m_StartDelay;
    float m_ReminderDelay;
    std::size_t m_Steps;
    std::size_t m_Problems;
  };
  // A zero reminder delay is valid, while negative numbers and wrong types fall back to the
  // defaults of 1 and 3 seconds and add one problem each. A bad value inside a step costs only
  // that value: the last row gives the hand type as text instead of a number, and the step is
  // still kept.
  const Case cases[] = {
      {R"({"m_StartDelay": 2.5, "m_TapReminderDelay": 0})", 2.5F, 0.0F, 0, 0},
      {R"({"m_StartDelay": -1})", 1.0F, 3.0F, 0, 1},
      {R"({"m_TapReminderDelay": -0.5, "m_StartDelay": "soon"})", 1.0F, 3.0F, 0, 2},
      {R"({"m_Steps": "all of them"})", 1.0F, 3.0F, 0, 1},
      {R"({"m_Steps": [{"m_Id": "A", "m_CompleteEventName": "AddGear", "m_Hand": {"m_Type": "A"}}]})", 1.0F, 3.0F, 1, 1},
  };
  for (const Case& c : cases) {
    Engine::Json json;
    std::string error;
    ASSERT_TRUE(Engine::ParseJson(c.m_Json, json, error)) << c.m_Json;
    // These texts refer to no other assets, so the reader can work with an empty list.
    const std::vector<std::shared_ptr<Engine::Asset>> none;
    Engine::AssetReader reader(none, "tutorial.json");
    Zarvo::UI::TutorialSteps steps;
    steps.Read(json, reader);
    EXPECT_EQ(steps.m_StartDelay, c.m_StartDelay) << c.m_Json;
    EXPECT_EQ(steps.m_TapReminderDelay, c.m_ReminderDelay) << c.m_Json;
    EXPECT_EQ(steps.m_Steps.size(), c.m_Steps) << c.m_Json;
    EXPECT_EQ(reader.GetReport().m_Problems.size(), c.m_Problems) << c.m_Json;
  }
}

}  // namespace
