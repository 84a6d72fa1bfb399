/*
 * Registers a virtual camera with the world's camera system while it is enabled and computes its
 * placement on request. The placement is derived afresh from the object's position, the lens and
 * the target group. The framing setters bound their input, which the division and the clamp here
 * rely on.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/camera/camera_system.h"
#include "engine/camera/camera_target_group.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr float kMinFramingShare = 0.01F;
}  // namespace

CameraTargetGroup* VirtualCamera::GetTargetGroup() const { return m_TargetGroup.Get(); }

void VirtualCamera::SetTargetGroup(CameraTargetGroup* _group) { m_TargetGroup = Ref<CameraTargetGroup>(_group); }

void VirtualCamera::SetGroupFramingSize(float _share) { m_GroupFramingSize = std::max(_share, kMinFramingShare); }

void VirtualCamera::SetOrthographicSizeLimits(float _min, float _max) {
  m_MinOrthographicSize = std::max(_min, 1e-4F);
  m_MaxOrthographicSize = std::max(_max, m_MinOrthographicSize);
}

CameraState VirtualCamera::ComputeState(float _aspect) const {
  CameraState state{GetTransform().GetPosition(), m_OrthographicSize};
  const CameraTargetGroup* group = m_TargetGroup.Get();
  const auto bounds = group != nullptr ? group->GetBounds() : std::nullopt;
  // Without a group, or with no member that counts, the size limits do not apply either.
  if (!bounds) return state;
  const glm::vec2 centre = bounds->Center();
  const glm::vec2 size = bounds->Size();
  // Half the height the view needs so that the group, on its tighter axis, fills the share.
  const float halfHeight = std::max(0.5F * size.y, 0.5F * size.x / std::max(_aspect, 1e-4F));
  state.m_Position = {centre.x, centre.y, state.m_Position.z};
  // A 4 by 6 group at aspect 0.5 gives halfHeight = max(3, 2 / 0.5) = 4, and a share of 0.8 widens
  // that to 5.
  state.m_OrthographicSize = std::clamp(halfHeight / m_GroupFramingSize, m_MinOrthographicSize, m_MaxOrthographicSize);
  return state;
}

void VirtualCamera::OnEnable() { CameraSystem::Of(GetWorld()).Register(*this); }

void VirtualCamera::OnDisable() {
  if (auto* system = GetWorld().GetService<CameraSystem>()) system->Unregister(*this);
}

}  // namespace Engine
