/*
 * Registers the camera with the world's CameraSystem while enabled, and builds its projection
 * afresh on each request from the transform, size and screen.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

OrthoProjection Camera::GetProjection() const {
  OrthoProjection projection;
  projection.m_Position = GetTransform().GetPosition();
  projection.m_OrthographicSize = m_OrthographicSize;
  const auto* system = GetWorld().GetService<CameraSystem>();
  projection.m_ScreenSize = system != nullptr ? system->GetScreenSize() : CameraSystem::kDefaultScreenSize;
  return projection;
}

void Camera::OnEnable() { CameraSystem::Of(GetWorld()).Register(*this); }

void Camera::OnDisable() {
  // Does not create the system: without one there is nothing to unregister from.
  if (auto* system = GetWorld().GetService<CameraSystem>()) system->Unregister(*this);
}

}  // namespace Engine
