/*
 * Spins the starter wheel each frame and, each physics step, turns the gear its ball touches. The
 * speed is the base plus the "Speed" upgrade, and the length of a revolution follows from it and
 * the time scale.
 */
#include "game/gearboard/starter.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/scene_refs.h"
#include "game/data/incremental_manager.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/contact_ray.h"
#include "game/gearboard/gear.h"

namespace Zarvo::Game {

void Starter::OnEnable() {
  m_BallLayers = BoardLayers::GearBallMask(GetWorld());
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    m_UpgradeSubscription = upgrades->onPropertyUpgraded.Add(
        [this](const std::string& _id, IncrementalIdle::IncrementalValue _value) { OnPropertyUpgraded(_id, _value); },
        this);
}

void Starter::OnDisable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    upgrades->onPropertyUpgraded.Remove(m_UpgradeSubscription);
  m_UpgradeSubscription = 0;
}

void Starter::OnStart() {
  m_BaseSpeed = BoardContext::Parameters().m_StarterBaseSpeed;
  m_CurrentSpeed = BoardContext::UpgradeValue("Speed") + m_BaseSpeed;
  // Gives readers a valid length before the first update.
  UpdateRevolutionLength();
}

void Starter::OnPropertyUpgraded(const std::string& _id, IncrementalIdle::IncrementalValue _value) {
  // The value replaces the earlier upgrade instead of adding to it: base 100 with 20 gives 120,
  // and a later 30 gives 130.
  if (_id == "Speed") m_CurrentSpeed = m_BaseSpeed + _value.m_Value;
}

void Starter::OnUpdate() {
  if (Engine::SceneObject* wheel = m_RotateObj.Get())
    wheel->GetTransform().RotateLocal({0.0F, 0.0F, GetWorld().GetTime().DeltaTime() * m_CurrentSpeed});
  // Repeated each frame because the time scale can change without any upgrade.
  UpdateRevolutionLength();
}

void Starter::UpdateRevolutionLength() {
  // A stopped wheel or a stopped clock has no finite revolution; the last length stays in use so
  // that turns and the per-second income keep finite values.
  const float scale = GetWorld().GetTime().TimeScale();
  // At speed 100 and scale 1 this is 3.6 seconds, at scale 2 it is 1.8. A zero divisor gives a
  // non-finite value or fails the checks below, so it is not stored.
  const float length = 360.0F / m_CurrentSpeed / scale;
  if (m_CurrentSpeed > 0.0F && scale > 0.0F && std::isfinite(length)) m_TurnedPerSecond = length;
}

void Starter::OnFixedUpdate() { CheckRay(); }

void Starter::CheckRay() {
  const Engine::SceneObject* ball = m_Ball.Get();
  if (ball == nullptr) return;
  Gear* gear = ContactRay::Cast(*ball, m_RayDistance, m_BallLayers, nullptr);
  if (gear == nullptr) return;
  gear->Turn();
  const auto now = static_cast<float>(GetWorld().GetTime().RealTime());
  // Turn runs on every step with contact, but the feedback waits for a share of a revolution: 3.6
  // seconds with a multiplier of 2 gives 1.8.
  if (now - m_LastHitTime > m_TurnedPerSecond / BoardContext::Parameters().m_TapSpeedMultiplier) {
    m_LastHitTime = now;
    Core::Play(m_TurnedFeedbacks);
  }
}

}  // namespace Zarvo::Game
