/*
 * Keeps one list of enabled volumes per world and answers which colour adjustments apply. Volumes
 * join the end of the list when enabled and leave it when disabled, so list order is enabling
 * order. The lookup reads it backwards.
 */
#include "engine/render/post_process_volume.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
// The enabled volumes of a world, latest last.
class VolumeStack final : public Service {
 public:
  static VolumeStack& Of(World& _world) {
    if (auto* stack = _world.GetService<VolumeStack>()) return *stack;
    return _world.AddService<VolumeStack>();
  }
  std::vector<Ref<PostProcessVolume>> m_Volumes;
};
}  // namespace

void PostProcessVolume::OnEnable() { VolumeStack::Of(GetWorld()).m_Volumes.emplace_back(this); }

void PostProcessVolume::OnDisable() {
  auto& volumes = VolumeStack::Of(GetWorld()).m_Volumes;
  volumes.erase(std::remove(volumes.begin(), volumes.end(), Ref<PostProcessVolume>(this)), volumes.end());
}

const ColorAdjustments* PostProcessVolume::Current(World& _world) {
  auto* stack = _world.GetService<VolumeStack>();
  if (stack == nullptr) return nullptr;
  // The newest live, enabled volume decides alone: if its adjustments are inactive the result is
  // null, and older volumes are not consulted.
  for (auto it = stack->m_Volumes.rbegin(); it != stack->m_Volumes.rend(); ++it)
    if (const PostProcessVolume* volume = it->Get(); volume != nullptr && volume->IsActiveAndEnabled())
      return volume->m_ColorAdjustments.m_Active ? &volume->m_ColorAdjustments : nullptr;
  return nullptr;
}

bool CameraPostProcessing::Renders(const SceneObject* _cameraObject) {
  // No camera object, or one without the component, counts as yes; only an explicit false switches
  // the effect off.
  if (_cameraObject == nullptr) return true;
  const auto* flag = _cameraObject->GetComponent<CameraPostProcessing>();
  return flag == nullptr || flag->m_RenderPostProcessing;
}

}  // namespace Engine
