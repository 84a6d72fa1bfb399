/*
 * Sets the speed multiplier while the boost lasts and, if the remote parameters ask for it, swings
 * the hue of the game's volume. BoostActive sets the multiplier and starts the rainbow;
 * BoostDeActive puts 1 back and stops it. RainbowEffectStart saves the volume's and the interface
 * camera's settings in m_Saved, the Rainbow routine writes a new hue once a frame, and
 * RainbowEffectStop restores what was saved.
 */
#include "game/economy/boost_speed.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/post_process_volume.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/services/boost_effects.h"

namespace Zarvo::UI {

std::string Boost_Speed::PopUpText() const {
  return OfferFor(GeneralNumber(Data::RemoteVariables::ParametersOrDefaults().m_BoostSpeedMultiplier) + "X speed");
}

namespace {

constexpr float kRainbowAmplitude = 150.0F;

// The effects service holds the value even when there is no tap controller to receive it.
void SetSpeedMultiplier(Engine::World& _world, float _multiplier) {
  Managers::BoostEffects::Of(_world).m_SpeedMultiplier = _multiplier;
  if (Game::TapTapController* tap = Game::TapTapController::Instance()) tap->m_BoosterSpeedMultiplier = _multiplier;
}

// Null only without an interface camera; a camera that lacks the component gets one, so the start
// and the stop work on the same flag.
Engine::CameraPostProcessing* InterfacePostProcessing(Engine::World& _world) {
  Engine::Camera* camera = Engine::CameraSystem::Of(_world).GetInterfaceCamera();
  if (camera == nullptr) return nullptr;
  Engine::SceneObject& object = camera->GetObject();
  if (auto* flag = object.GetComponent<Engine::CameraPostProcessing>()) return flag;
  return &object.AddComponent<Engine::CameraPostProcessing>();
}

}  // namespace

float Boost_Speed::RainbowHue(double _realSeconds) {
  // The sine keeps the hue shift within -150 and 150: about 150 at 1.57 s, 0 at 3.14 s, and a full
  // swing takes some 6.28 s.
  return kRainbowAmplitude * static_cast<float>(std::sin(_realSeconds));
}

void Boost_Speed::BoostActive() {
  BaseBoost::BoostActive();
  SetSpeedMultiplier(GetWorld(), Data::RemoteVariables::ParametersOrDefaults().m_BoostSpeedMultiplier);
  RainbowEffectStart();
  Managers::EventManager::TriggerEvent(Events::BoostActive_Speed, nullptr);
}

void Boost_Speed::BoostDeActive() {
  BaseBoost::BoostDeActive();
  SetSpeedMultiplier(GetWorld(), 1.0F);
  RainbowEffectStop();
  Managers::EventManager::TriggerEvent(Events::BoostDeActive_Speed, nullptr);
}

void Boost_Speed::RainbowEffectStart() {
  // A second start while the rainbow runs would save the altered settings as the originals, so
  // m_RainbowOn turns it away.
  if (!Data::RemoteVariables::ParametersOrDefaults().m_UseSpeedRainbowEffect || m_RainbowOn) return;
  Managers::GameManager* game = Managers::GameManager::Instance();
  Engine::PostProcessVolume* volume = game != nullptr ? game->m_Volume.Get() : nullptr;
  if (volume == nullptr) return;
  // Set only once a volume is found: a start without one leaves nothing to undo, and a later start
  // can try again.
  m_RainbowOn = true;
  // The interface keeps its own colours: the rainbow runs over the board.
  if (Engine::CameraPostProcessing* flag = InterfacePostProcessing(GetWorld())) {
    m_Saved.m_InterfacePostProcessing = flag->m_RenderPostProcessing;
    flag->m_RenderPostProcessing = false;
  }
  m_ColorAdjustments = &volume->m_ColorAdjustments;
  m_Saved.m_Active = m_ColorAdjustments->m_Active;
  m_Saved.m_HueShift = m_ColorAdjustments->m_HueShift;
  m_ColorAdjustments->m_Active = true;
  m_RainbowRoutine = StartRoutine(Rainbow());
}

void Boost_Speed::RainbowEffectStop() {
  // Only what a start changed is put back, even if the remote switch changed meanwhile.
  if (!m_RainbowOn) return;
  m_RainbowOn = false;
  StopRoutine(m_RainbowRoutine);
  if (Engine::CameraPostProcessing* flag = InterfacePostProcessing(GetWorld()))
    flag->m_RenderPostProcessing = m_Saved.m_InterfacePostProcessing;
  // The volume may have gone with its scene; the adjustments are put back only while it lives.
  Managers::GameManager* game = Managers::GameManager::Instance();
  Engine::PostProcessVolume* volume = game != nullptr ? game->m_Volume.Get() : nullptr;
  // The stored address is compared before it is used: with another volume in place, or none, the
  // old pointer may dangle and is only dropped.
  if (volume != nullptr && m_ColorAdjustments == &volume->m_ColorAdjustments) {
    m_ColorAdjustments->m_Active = m_Saved.m_Active;
    m_ColorAdjustments->m_HueShift = m_Saved.m_HueShift;
  }
  m_ColorAdjustments = nullptr;
}

Engine::Routine Boost_Speed::Rainbow() {
  for (;;) {
    Managers::GameManager* game = Managers::GameManager::Instance();
    Engine::PostProcessVolume* volume = game != nullptr ? game->m_Volume.Get() : nullptr;
    if (volume != nullptr && m_ColorAdjustments == &volume->m_ColorAdjustments)
      m_ColorAdjustments->m_HueShift = RainbowHue(GetWorld().GetTime().RealTime());
    co_await Engine::NextFrame{};
  }
}

void Boost_Speed::OnDestroy() { RainbowEffectStop(); }

}  // namespace Zarvo::UI
