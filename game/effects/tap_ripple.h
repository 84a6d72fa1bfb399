#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Ring;
}

namespace Zarvo::Game {

// A ring that grows out of a tapped point and fades, then its object goes: the board's answer to
// a tap (which speeds the game up).
class TapRipple : public Engine::Component {
 public:
  glm::vec4 m_Color{1.0F};
  float m_StartRadius = 0.2F;
  float m_EndRadius = 0.9F;
  float m_Duration = 0.35F;  // seconds of real time: a tap speeds game time up
  int m_SortingOrder = 44;

  float GetRadius() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Engine::Ref<Engine::Ring> m_Ring;
  float m_Age = 0.0F;
};

}  // namespace Zarvo::Game
