/*
 * Makes height visible by enlarging the body and sliding its shadow sideways.
 */
#include "game/runner/height_cue.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Zarvo::RunnerGenerator {

void HeightCue::OnLateUpdate() {
  const auto* container = m_MovementContainer.Get();
  if (container == nullptr) return;
  const glm::vec3 local = container->GetTransform().GetLocalPosition();
  const float height = std::max(0.0F, local.y);
  // A growth of 0.1 per unit at height 2 gives a scale of 1.2; below 0 the body keeps its normal
  // size.
  if (auto* body = m_Body.Get()) body->GetTransform().SetLocalScale(glm::vec3(1.0F + m_GrowthPerUnit * height));
  if (auto* shadow = m_Shadow.Get()) {
    glm::vec3 position = shadow->GetTransform().GetLocalPosition();
    position.x = local.x + m_ShadowOffsetPerUnit * height;  // under the body wherever it steers
    shadow->GetTransform().SetLocalPosition(position);
  }
}

}  // namespace Zarvo::RunnerGenerator
