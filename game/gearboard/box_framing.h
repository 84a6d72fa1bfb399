#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class VirtualCamera;
namespace UI {
class CanvasScaler;
}
}  // namespace Engine

namespace Zarvo::Game {

// Keeps a fixed box of the world whole in the screen's free area, between the interface's bars,
// for a board that is always shown entire. The bars are measured in the interface's reference
// pixels, so the area follows the interface's scale as the screen changes shape.
class BoxFraming : public Engine::Component {
 public:
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  // The canvas whose scale the bars follow.
  Engine::Ref<Engine::UI::CanvasScaler> m_Scaler;
  glm::vec2 m_Min{0.0F};
  glm::vec2 m_Max{0.0F};
  // Reference pixels the bars cover at the top and at the bottom of the screen.
  float m_TopBar = 0.0F;
  float m_BottomBar = 0.0F;

 protected:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;
};

}  // namespace Zarvo::Game
