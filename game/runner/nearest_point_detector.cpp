#include "game/runner/nearest_point_detector.h"

#include "engine/core/scene_object.h"

namespace Zarvo::RunnerGenerator {

void NearestPointDetector::DetectPoint(const Engine::SplinePath& _path, float _volumeOffsetY) {
  Engine::SceneObject& object = GetObject();
  // Searched from the recorded spot, not from where the last snap put the object, so that snapping
  // twice lands in the same place.
  const Engine::SceneObject* parent = object.GetParent();
  const glm::vec3 spot = parent != nullptr ? parent->GetTransform().TransformPoint(m_OffsetPos) : m_OffsetPos;
  const Engine::SplineSample nearest = _path.Project(spot);
  const glm::vec3 local(m_OffsetPos.x, m_OffsetPos.y + _volumeOffsetY, 0.0F);
  object.GetTransform().SetPosition(nearest.m_Position + nearest.m_Rotation * local);
  object.GetTransform().SetRotation(nearest.m_Rotation);
}

}  // namespace Zarvo::RunnerGenerator
