#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/input/finger.h"

namespace Zarvo::UI {

// The reminder, once the tutorial is done, that tapping the board speeds the game up: shown after a
// while of play without a touch on the board, hidden at the next one, and then not again for a
// minute. Never while the auto tap boost taps for the player. Its clocks run in real time and stand
// still while an ad is on screen.
class TapToSpeedUpTutorial : public Engine::Component {
 public:
  float m_ShowDelay = 10.0F;
  // Real seconds of play from one showing to the next at the least.
  float m_RepeatDelay = 60.0F;
  Engine::Ref<Engine::SceneObject> m_Container;
  float m_Timer = 0.0F;
  // Seconds of play since it was last shown (plenty before the first time).
  float m_SinceShown = 1.0e9F;

  void OnTouchStart(const Engine::Finger& _finger);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::uint64_t m_TouchId = 0;
  bool m_Shown = false;
};

}  // namespace Zarvo::UI
