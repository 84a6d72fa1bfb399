#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/input/finger.h"

namespace Zarvo::UI {

// The reminder, once the tutorial is done, that tapping the board speeds the game up: shown after a
// while of play without a touch on the board, hidden at the next one. Its clock runs in real time
// and stands still while an ad is on screen.
class TapToSpeedUpTutorial : public Engine::Component {
 public:
  float m_ShowDelay = 3.0F;
  Engine::Ref<Engine::SceneObject> m_Container;
  float m_Timer = 0.0F;

  void OnTouchStart(const Engine::Finger& _finger);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::uint64_t m_TouchId = 0;
};

}  // namespace Zarvo::UI
