#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zarvo::RunnerGenerator {

// Shows height in a world seen from above: the body grows and its shadow falls farther off as the
// movement container rises (its local y, which points at the camera). The shadow lies beside the
// path's frame, so it follows the container's steering (its local x) by hand.
class HeightCue : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> m_MovementContainer;
  Engine::Ref<Engine::SceneObject> m_Body;
  Engine::Ref<Engine::SceneObject> m_Shadow;
  float m_GrowthPerUnit = 0.15F;
  float m_ShadowOffsetPerUnit = 0.25F;

 protected:
  void OnLateUpdate() override;
};

}  // namespace Zarvo::RunnerGenerator
