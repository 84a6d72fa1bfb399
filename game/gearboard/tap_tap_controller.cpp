/*
 * Turns taps into a faster game clock. A tap refills m_Duration, and OnUpdate counts it down,
 * works out the speed from tap and boosts and writes it to the time scale. The tap settings are
 * read from the remote parameters at each use, so a changed value takes effect at once.
 */
#include "game/gearboard/tap_tap_controller.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/core/scene_refs.h"
#include "game/data/remote_variables.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/board_context.h"
#include "game/services/boost_effects.h"

namespace Zarvo::Game {

float TapTapController::TapSpeedDuration() const { return BoardContext::Parameters().m_TapSpeedDuration; }

void TapTapController::SetTapSpeedDuration(float _value) {
  // Changes the shared parameters, so other readers of them see the value too. Without the remote
  // variables the call does nothing.
  if (auto* remote = Data::RemoteVariables::Instance()) remote->m_Parameters.m_TapSpeedDuration = _value;
}

float TapTapController::TapSpeedMultiplier() const { return BoardContext::Parameters().m_TapSpeedMultiplier; }

void TapTapController::SetTapSpeedMultiplier(float _value) {
  if (auto* remote = Data::RemoteVariables::Instance()) remote->m_Parameters.m_TapSpeedMultiplier = _value;
}

void TapTapController::OnEnable() {
  // A level loaded during a speed or auto-click boost runs with it.
  const auto& boosts = Managers::BoostEffects::Of(GetWorld());
  m_BoosterSpeedMultiplier = boosts.m_SpeedMultiplier;
  m_BoosterAutoClickMultiplier = boosts.m_AutoClickMultiplier;
  auto& input = Engine::GestureInput::Of(GetWorld());
  // The ids are kept because OnDisable needs them to disconnect these handlers.
  m_TapId = input.FingerTap().Connect(this, [this](const Engine::Finger& _finger) { OnFingerTap(_finger); });
  m_UpId = input.FingerUp().Connect(this, [this](const Engine::Finger& _finger) { OnFingerUp(_finger); });
}

void TapTapController::OnDisable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  input.FingerTap().Disconnect(m_TapId);
  input.FingerUp().Disconnect(m_UpId);
}

namespace {
// A press on one of the board's own buttons (a group's price or FREE button, a row's badge).
bool OnBoardButton(const Engine::Finger& _finger) {
  const Engine::SceneObject* picked = _finger.m_PickedObject.Get();
  const BoardButton* button = picked != nullptr ? picked->GetComponent<BoardButton>() : nullptr;
  // A disabled button does not hold back the tap.
  return button != nullptr && button->IsActiveAndEnabled();
}
}  // namespace

void TapTapController::OnFingerTap(const Engine::Finger& _finger) {
  if (_finger.m_IsOverInterface || OnBoardButton(_finger) || !BoardContext::IsPlaying() ||
      !BoardContext::IsTutorialCompleted())
    return;
  // Refilled, not added to: three quick taps still leave a single full duration.
  m_Duration = TapSpeedDuration();
  const auto now = static_cast<float>(GetWorld().GetTime().GameTime());
  // Limits only the feedback; the tap above has already counted. This is game time, so at scale 2
  // the wait is half a real second.
  if (now - m_LastTapTime > 1.0F) {
    m_LastTapTime = now;
    Core::Play(m_TapFeedbacks);
  }
}

void TapTapController::OnUpdate() {
  if (!BoardContext::IsPlaying()) return;
  const auto* level = Managers::LevelManager::Instance();
  // Without a level manager the board counts as being played. In other states the countdown pauses
  // and the boosts do not apply.
  if (level != nullptr && level->m_CurrentState != Managers::LevelManager::State::Clicker) {
    m_CurrentSpeed = m_BaseSpeed;
  } else {
    // Unscaled time, or the speed-up would shorten its own duration.
    const float rest = m_Duration - GetWorld().GetTime().UnscaledDeltaTime();
    float speed = m_BaseSpeed;
    if (rest < 0.0F) {
      m_Duration = 0.0F;
    } else {
      // The cap matters when the remote duration is lowered during a speed-up: 1.9 seconds left
      // with a new limit of 1 becomes 1.
      m_Duration = std::min(rest, TapSpeedDuration());
      if (m_Duration > 0.0F) speed *= TapSpeedMultiplier();
    }
    m_CurrentTapSpeed = speed;
    // Base 1, tap 2 and a speed boost of 1.5 give 3. m_CurrentTapSpeed keeps the 2, without
    // boosts.
    m_CurrentSpeed = speed * m_BoosterSpeedMultiplier * m_BoosterAutoClickMultiplier;
  }
  Engine::Time& time = GetWorld().GetTime();
  if (time.TimeScale() != m_CurrentSpeed) time.SetTimeScale(m_CurrentSpeed);
}

}  // namespace Zarvo::Game
