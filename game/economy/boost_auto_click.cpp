/*
 * Turns a remote multiplier on and off for the time a boost runs and announces both changes as
 * events. The multiplier is kept in BoostEffects and mirrored to the tap controller when there is
 * one. The hand hint follows the events while it is enabled and reads BoostEffects at the moment
 * of enabling, so it also catches changes it did not hear.
 */
#include "game/economy/boost_auto_click.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/remote_variables.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/services/boost_effects.h"

namespace Zarvo::UI {

std::string Boost_AutoClick::PopUpText() const {
  return OfferFor("auto click");
}

namespace {
// 1.0 is the value for no boost. AutoClickHand::OnEnable compares with it exactly, so ending a
// boost must write just that.
void SetAutoClickMultiplier(Engine::World& _world, float _multiplier) {
  Managers::BoostEffects::Of(_world).m_AutoClickMultiplier = _multiplier;
  if (Game::TapTapController* tap = Game::TapTapController::Instance()) tap->m_BoosterAutoClickMultiplier = _multiplier;
}
}  // namespace

void Boost_AutoClick::BoostActive() {
  BaseBoost::BoostActive();
  SetAutoClickMultiplier(GetWorld(), Data::RemoteVariables::ParametersOrDefaults().m_BoostAutoClickMultiplier);
  // Sent after the multiplier is set, so a listener that reads it finds the new value.
  Managers::EventManager::TriggerEvent(Events::BoostActive_AutoClick, nullptr);
}

void Boost_AutoClick::BoostDeActive() {
  BaseBoost::BoostDeActive();
  SetAutoClickMultiplier(GetWorld(), 1.0F);
  Managers::EventManager::TriggerEvent(Events::BoostDeActive_AutoClick, nullptr);
}

void AutoClickHand::Show() {
  Tutorial::Show();
  Engine::SceneObject* hint = m_TutorialObject.Get();
  if (hint == nullptr) return;
  auto& tweens = Engine::TweenService::Of(GetWorld());
  // Show can run again while the hint already pulses, first from OnEnable and then from the event.
  // Without killing the old loop and resetting the scale, loops could pile up and start from a
  // shrunken hand.
  tweens.Kill(*hint);
  hint->GetTransform().SetLocalScale(glm::vec3(1.0F));
  tweens.Scale(*hint, glm::vec3(0.85F), 0.3F)
      .SetLoops(Engine::Tween::kInfiniteLoops, Engine::Tween::LoopMode::Yoyo)
      .SetLink(*this);
}

void AutoClickHand::Hide() {
  if (Engine::SceneObject* hint = m_TutorialObject.Get()) Engine::TweenService::Of(GetWorld()).Kill(*hint);
  Tutorial::Hide();
}

void AutoClickHand::OnBoostActive_AutoClick(const Managers::EventPayload& /*_payload*/) { Show(); }

void AutoClickHand::OnBoostDeActive_AutoClick(const Managers::EventPayload& /*_payload*/) { Hide(); }

void AutoClickHand::OnEnable() {
  // A boost that began or ended while the hint was away is shown as it is now.
  if (Managers::BoostEffects::Of(GetWorld()).m_AutoClickMultiplier != 1.0F)
    Show();
  else
    Hide();
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StartListening(Events::BoostActive_AutoClick,
                               EventListener::Of(this, &AutoClickHand::OnBoostActive_AutoClick));
  EventManager::StartListening(Events::BoostDeActive_AutoClick,
                               EventListener::Of(this, &AutoClickHand::OnBoostDeActive_AutoClick));
}

void AutoClickHand::OnDisable() {
  using Managers::EventListener;
  using Managers::EventManager;
  // Has to name the same object and methods that OnEnable registered.
  EventManager::StopListening(Events::BoostActive_AutoClick,
                              EventListener::Of(this, &AutoClickHand::OnBoostActive_AutoClick));
  EventManager::StopListening(Events::BoostDeActive_AutoClick,
                              EventListener::Of(this, &AutoClickHand::OnBoostDeActive_AutoClick));
}

}  // namespace Zarvo::UI
