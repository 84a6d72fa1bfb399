/*
 * Keeps a list of weighted objects and reduces it to one box that a camera can frame. Adding and
 * removing both purge members whose object is gone, while the bounds query only skips them and
 * changes nothing. The weight here decides whether a member counts, not how much.
 */
#include "engine/camera/camera_target_group.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Engine {

void CameraTargetGroup::AddMember(SceneObject& _object, float _weight, float _radius) {
  std::erase_if(m_Targets, [](const Target& _t) { return !_t.m_Object; });
  if (FindMember(_object) >= 0) return;
  m_Targets.push_back({Ref<SceneObject>(&_object), std::max(0.0F, _weight), std::max(0.0F, _radius)});
}

void CameraTargetGroup::RemoveMember(const SceneObject& _object) {
  std::erase_if(m_Targets, [&](const Target& _t) { return !_t.m_Object || _t.m_Object.Get() == &_object; });
}

int CameraTargetGroup::FindMember(const SceneObject& _object) const {
  for (std::size_t i = 0; i < m_Targets.size(); ++i)
    if (m_Targets[i].m_Object.Get() == &_object) return static_cast<int>(i);
  return -1;
}

std::optional<CameraTargetGroup::Bounds> CameraTargetGroup::GetBounds() const {
  std::optional<Bounds> bounds;
  for (const Target& t : m_Targets) {
    SceneObject* o = t.m_Object.Get();
    if (o == nullptr || t.m_Weight <= 0.0F) continue;
    const glm::vec2 p(o->GetTransform().GetPosition());
    // Members at (0, 0) with radius 1 and (4, 0) with radius 2 give a box from (-1, -2) to (6, 2).
    const Bounds member{p - glm::vec2(t.m_Radius), p + glm::vec2(t.m_Radius)};
    if (!bounds) {
      bounds = member;
    } else {
      bounds->m_Min = glm::min(bounds->m_Min, member.m_Min);
      bounds->m_Max = glm::max(bounds->m_Max, member.m_Max);
    }
  }
  return bounds;
}

}  // namespace Engine
