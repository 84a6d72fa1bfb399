/*
 * Runs the tutorial as a list of steps, one at a time, with m_Index as the current one. Starting a
 * step shows its hint and disables the touchable components of objects the step does not use. Gear
 * events pass through OnStepEvent, and the one a step waits for makes NextTutorial finish it and
 * start the next; going past the last step sets the completed flag in the save. Blocked components
 * are recorded twice, in the step and in the controller, and the two records have to be kept in
 * agreement.
 */
#include "game/ui/tutorial_controller.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/world.h"
#include "engine/camera/camera_system.h"
#include "engine/input/gesture_input.h"
#include "engine/ui/event_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/core/utilities.h"
#include "game/data/game_progress.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/board_context.h"
#include "game/kit/core_button.h"
#include "game/ui/rank_panel.h"
#include "game/ui/settings_bar.h"
#include "game/ui/shop_screen.h"

namespace Zarvo::UI {

namespace {

constexpr const char* kTutorialTag = "Tutorial";

void Unblock(const Engine::Ref<Engine::Component>& _blocked) {
  if (Engine::Component* component = _blocked.Get()) component->SetEnabled(true);
}

}  // namespace

// These are the events whose handlers call OnStepEvent. A new one needs a handler and a
// registration in the constructor as well as a place here.
bool TutorialController::Hears(std::string_view _eventName) {
  return _eventName == Events::AddGear || _eventName == Events::PlacedSlot || _eventName == Events::MergeGears;
}

// A pattern ending in a star matches by prefix: "Gear*" accepts "Gear" and "Gear12", and "*" alone
// accepts any name. A star elsewhere is an ordinary character, other patterns must equal the whole
// name, and an empty list matches nothing.
bool TutorialController::Matches(const std::vector<std::string>& _patterns, std::string_view _name) {
  return std::any_of(_patterns.begin(), _patterns.end(), [&](const std::string& _pattern) {
    if (!_pattern.empty() && _pattern.back() == '*')
      return _name.starts_with(std::string_view(_pattern).substr(0, _pattern.size() - 1));
    return _name == _pattern;
  });
}

// Picks the one component to disable so that an object no longer takes touches, or null if it has
// none. A collider counts only on a touch layer and comes before the buttons; without one the
// search goes on to them.
Engine::Component* TutorialController::TouchBlocker(const Engine::SceneObject& _object) const {
  if (m_TouchLayers.Contains(_object.GetLayer()))
    if (auto* collider = _object.GetComponent<Engine::Collider>()) return collider;
  if (auto* button = _object.GetComponent<CoreButton>()) return button;
  if (auto* button = _object.GetComponent<Engine::UI::Button>()) return button;
  return _object.GetComponent<Game::BoardButton>();
}

namespace {

// A panel left open over the board when a step starts would keep its own buttons, blocked with the
// rest, and cover what the step teaches: the player could neither close it nor follow the hand.
void CloseOpenPanels(Engine::World& _world) {
  for (SettingsBar* settings : _world.FindAllOfType<SettingsBar>()) settings->Close();
  if (RankPanel* rank = RankPanel::Instance(); rank != nullptr && rank->IsShown()) rank->Hide();
  if (ShopScreen* shop = ShopScreen::Instance(); shop != nullptr && shop->m_State == ShopScreen::State::Shown)
    shop->Hide();
}

}  // namespace

void TutorialController::Tutorial::Start(TutorialController& _controller) {
  CloseOpenPanels(_controller.GetWorld());
  if (TutorialObject* hint = m_Tutorial.Get()) hint->ShowTutorial();
  m_isCompleted = false;
  // Only objects active at this moment are visited, so something switched on later in the step is
  // not blocked.
  Engine::SceneQuery::ForEachActive(_controller.GetWorld(), [&](Engine::SceneObject& _object) {
    if (IsActiveObject(_object.GetName())) return;
    Engine::Component* blocker = _controller.TouchBlocker(_object);
    // What is disabled already is left out of the records, so that finishing the step does not
    // enable something that was off before it.
    if (blocker == nullptr || !blocker->IsEnabled()) return;
    blocker->SetEnabled(false);
    // The step's list is what Finish releases; the controller's list lets ActiveAllObjects release
    // everything without knowing the step.
    m_Blocked.emplace_back(blocker);
    _controller.m_DeactivedObjects.emplace_back(blocker);
  });
}

void TutorialController::Tutorial::Finish(TutorialController& _controller) {
  if (TutorialObject* hint = m_Tutorial.Get()) hint->HideTutorial();
  m_isCompleted = true;
  auto& recorded = _controller.m_DeactivedObjects;
  for (const Engine::Ref<Engine::Component>& blocked : m_Blocked) {
    Unblock(blocked);
    // Taken out of the controller's list too, or ActiveAllObjects would later enable it again,
    // even if it had been disabled for another reason since.
    std::erase(recorded, blocked);
  }
  m_Blocked.clear();
}

// Only registers the handlers; they are called from OnEnable on, when listening starts, until
// OnDisable stops it.
TutorialController::TutorialController() {
  m_Events.Add(Events::AddGear, this, &TutorialController::OnAddGear);
  m_Events.Add(Events::PlacedSlot, this, &TutorialController::OnPlacedSlot);
  m_Events.Add(Events::MergeGears, this, &TutorialController::OnMergeShapes);
  m_Events.Add(Events::PlayEnd, this, &TutorialController::OnPlayEnd);
  m_Events.Add(Events::PlayStart, this, &TutorialController::OnPlayStart);
}

void TutorialController::OnEnable() {
  m_Events.StartListening();
  m_TouchId = Engine::GestureInput::Of(GetWorld()).FingerDown().Connect(
      this, [this](const Engine::Finger& _finger) { OnTouchStart(_finger); });
}

void TutorialController::OnDisable() {
  m_Events.StopListening();
  Engine::GestureInput::Of(GetWorld()).FingerDown().Disconnect(m_TouchId);
}

// Nudges the hint when a touch lands on nothing the step lets the player use. Without a running
// step or a hint it does nothing.
void TutorialController::OnTouchStart(const Engine::Finger& _finger) {
  const Tutorial* step = CurrentStep();
  TutorialObject* hint = step != nullptr ? step->m_Tutorial.Get() : nullptr;
  if (hint == nullptr) return;
  Engine::World& world = GetWorld();
  bool allowed = false;
  if (_finger.m_IsOverInterface) {
    // The height is turned over, since the canvas counts y from the opposite edge: on a screen
    // 1920 high, 300 becomes 1620.
    const glm::vec2 canvas(_finger.m_ScreenPosition.x,
                           Engine::CameraSystem::Of(world).GetScreenSize().y - _finger.m_ScreenPosition.y);
    allowed = Engine::UI::EventSystem::Of(world).ControlAt(canvas) != nullptr;
  } else {
    // What the finger picked may be a part of a gear: the gear itself counts. A gear the step holds
    // in place is touchable (others are dropped on it) but does not move: that touch nudges too.
    for (const Engine::SceneObject* o = _finger.m_PickedObject.Get(); o != nullptr; o = o->GetParent()) {
      // Tested before the active names, so an object on both lists ends the walk and gives a
      // nudge.
      if (Matches(step->m_LockedObjects, o->GetName())) break;
      if (step->IsActiveObject(o->GetName())) {
        allowed = true;
        break;
      }
    }
  }
  if (!allowed) hint->Nudge();
}

void TutorialController::OnStart() {
  // Stays at -1 until the start delay is over, which the other methods take as no step running.
  // m_Began is already set by then, so IsUnderWay is true during the delay while IsRunning is not.
  m_Index = -1;
  if (Game::BoardContext::IsTutorialCompleted()) return;
  const Data::PlayerData* data = Data::PlayerData::Instance();
  m_Began = true;
  // Judged on the save as loaded: a new board is given its start gears after that.
  m_ResetOnQuit = data != nullptr && data->m_LoadedNewGame;
  Core::Utilities::Utilities::DelayedCall(m_StartDelay, [self = Engine::Ref<TutorialController>(this)] {
    if (TutorialController* controller = self.Get()) controller->StartTutorial(0);
  });
}

// For a step that waits for something to be affordable, switches between a waiting hint and a
// ready hint by comparing the coins with the next price. It runs each frame, so it touches the
// hint and the text only when they change.
void TutorialController::UpdateWaitingHint() {
  if (m_Index < 0 || m_Index >= static_cast<int>(m_Tutorials.size()) || Game::BoardContext::IsTutorialCompleted())
    return;
  Tutorial& step = m_Tutorials[static_cast<std::size_t>(m_Index)];
  TutorialObject* hint = step.m_Tutorial.Get();
  if (step.m_isCompleted || step.m_WaitForProperty.empty() || hint == nullptr) return;
  auto* manager = IncrementalIdle::IncrementalManager::Instance();
  const auto* property = manager != nullptr ? manager->GetProperty(step.m_WaitForProperty) : nullptr;
  const auto* next = property != nullptr ? property->GetNextValue() : nullptr;
  const Data::PlayerData* data = Data::PlayerData::Instance();
  const std::int64_t coins = data != nullptr ? data->m_Data.m_Currencies.m_Coin.m_Value : 0;
  // With a price of 50, 30 coins mean waiting and exactly 50 mean ready. A missing property, or
  // one with no next value, also counts as ready, so the player is not told to save for nothing.
  const bool waiting = next != nullptr && coins < next->m_Cost;
  const int shown = waiting ? step.m_WaitHintIndex : step.m_ReadyHintIndex;
  // ShowTutorial is called only when the index changes, not on each frame.
  if (hint->m_HintIndex != shown) {
    hint->m_HintIndex = shown;
    hint->ShowTutorial();
  }
  if (!waiting) return;
  if (Engine::UI::Text* text = step.m_WaitHintText.Get()) {
    std::string filled = step.m_WaitHintTemplate;
    // Replaces the first occurrence of the key only, so a template that names {price} twice keeps
    // the second as it is. A key that is absent changes nothing.
    auto fill = [&](std::string_view _key, std::int64_t _value) {
      if (const std::size_t at = filled.find(_key); at != std::string::npos)
        filled.replace(at, _key.size(), std::to_string(_value));
    };
    fill("{price}", next->m_Cost);
    fill("{coins}", coins);
    if (text->GetText() != filled) text->SetText(filled);
  }
}

void TutorialController::OnUpdate() {
  UpdateWaitingHint();
  // The flag is the truth: set from elsewhere (a tester's option), it ends the running step too.
  if (m_Index < 0 || !Game::BoardContext::IsTutorialCompleted() || m_DeactivedObjects.empty()) return;
  // Finish is called for its hint as well as its blocks; releasing the components alone would
  // leave the hint on screen.
  if (m_Index < static_cast<int>(m_Tutorials.size()) && !m_Tutorials[static_cast<std::size_t>(m_Index)].m_isCompleted)
    m_Tutorials[static_cast<std::size_t>(m_Index)].Finish(*this);
  ActiveAllObjects();
}

void TutorialController::OnQuit() {
  // Only a game that was new when loaded is reset. A save from an earlier session keeps its
  // progress even if its tutorial is unfinished.
  if (!m_Began || Game::BoardContext::IsTutorialCompleted() || !m_ResetOnQuit) return;
  // A designer's reload saves as a quit does, but the player has not left: the game goes on.
  if (!GetWorld().IsQuitting()) return;
  Data::PlayerData* data = Data::PlayerData::Instance();
  if (data == nullptr) return;
  Core::Logger::Log(kTutorialTag, "Quit before the end of the tutorial: the new game starts over");
  data->ResetData();
}

// Starts the given step, or ends the tutorial when the index is past the last: with four steps,
// index 4 sets the completed flag in the save. An empty list therefore completes at once on index
// 0. If the flag is already set, it only releases what is blocked.
void TutorialController::StartTutorial(int _index) {
  if (_index < 0) return;
  if (Game::BoardContext::IsTutorialCompleted()) {
    ActiveAllObjects();
    return;
  }
  if (_index >= static_cast<int>(m_Tutorials.size())) {
    if (Data::PlayerData* data = Data::PlayerData::Instance()) data->m_Data.m_isTutorialCompleted = true;
    ActiveAllObjects();
    Core::Logger::Log(kTutorialTag, "Tutorial completed");
    return;
  }
  m_Index = _index;
  m_Tutorials[static_cast<std::size_t>(_index)].Start(*this);
}

void TutorialController::NextTutorial() {
  if (m_Index < 0 || m_Index >= static_cast<int>(m_Tutorials.size())) return;
  // Has to come before the next start. Start passes over disabled components, so one still blocked
  // by the old step would be missing from the new step's list and be enabled again too early.
  m_Tutorials[static_cast<std::size_t>(m_Index)].Finish(*this);
  StartTutorial(m_Index + 1);
}

void TutorialController::ActiveAllObjects() {
  // The list is moved to a local, so the member is already empty while the components are being
  // enabled.
  const std::vector<Engine::Ref<Engine::Component>> blocked = std::move(m_DeactivedObjects);
  m_DeactivedObjects.clear();
  for (const Engine::Ref<Engine::Component>& component : blocked) Unblock(component);
  // The steps forget their blocks too, so a later Finish does not enable the same components a
  // second time.
  for (Tutorial& step : m_Tutorials) step.m_Blocked.clear();
}

bool TutorialController::IsRunning() const { return CurrentStep() != nullptr; }

bool TutorialController::IsUnderWay(Engine::World& _world) {
  if (Game::BoardContext::IsTutorialCompleted()) return false;
  for (const TutorialController* controller : _world.FindAllOfType<TutorialController>())
    if (controller->m_Began) return true;
  return false;
}

// Null before the first step, once the completed flag is set, and when the step at m_Index is
// finished. The pointer leads into m_Tutorials, so it must not be kept across a change to that
// list.
const TutorialController::Tutorial* TutorialController::CurrentStep() const {
  if (m_Index < 0 || m_Index >= static_cast<int>(m_Tutorials.size()) || Game::BoardContext::IsTutorialCompleted()) return nullptr;
  const Tutorial& step = m_Tutorials[static_cast<std::size_t>(m_Index)];
  return step.m_isCompleted ? nullptr : &step;
}

bool TutorialController::IsDragLocked(const Engine::SceneObject& _object) const {
  // A disabled controller locks nothing, even with a step still current.
  const Tutorial* step = IsActiveAndEnabled() ? CurrentStep() : nullptr;
  return step != nullptr && Matches(step->m_LockedObjects, _object.GetName());
}

void TutorialController::OnStepEvent(std::string_view _eventName) {
  const Tutorial* step = CurrentStep();
  // The event is compared with one step only. Two steps in a row that both wait for AddGear
  // therefore need two gears, as the first event does not carry over.
  if (step != nullptr && step->m_CompleteEventName == _eventName) NextTutorial();
}

void TutorialController::OnAddGear(const Managers::EventPayload& /*_payload*/) { OnStepEvent(Events::AddGear); }

// Hides the hint only: the step stays current and its blocks stay in place, and OnPlayStart brings
// the hint back.
void TutorialController::OnPlayEnd(const Managers::EventPayload& /*_payload*/) {
  if (const Tutorial* step = CurrentStep())
    if (TutorialObject* hint = step->m_Tutorial.Get()) hint->HideTutorial();
}

void TutorialController::OnPlayStart(const Managers::EventPayload& /*_payload*/) {
  if (const Tutorial* step = CurrentStep())
    if (TutorialObject* hint = step->m_Tutorial.Get()) hint->ShowTutorial();
}
void TutorialController::OnPlacedSlot(const Managers::EventPayload& /*_payload*/) { OnStepEvent(Events::PlacedSlot); }
void TutorialController::OnMergeShapes(const Managers::EventPayload& /*_payload*/) { OnStepEvent(Events::MergeGears); }

}  // namespace Zarvo::UI
