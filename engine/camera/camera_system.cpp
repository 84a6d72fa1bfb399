/*
 * Tracks enabled cameras and moves the world camera to match the winning virtual camera. Cameras
 * register themselves as they are enabled; each render then calls UpdateRig, which picks the live
 * camera, starts a blend if it changed, and writes the resulting position and size.
 */
#include "engine/camera/camera_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
CameraState Lerp(const CameraState& _a, const CameraState& _b, float _t) {
  return {glm::mix(_a.m_Position, _b.m_Position, _t), glm::mix(_a.m_OrthographicSize, _b.m_OrthographicSize, _t)};
}

// Smoothstep: flat at both ends, so a blend starts and stops gently; 0.25 gives 0.0625 * 2.5 =
// 0.156.
float EaseInOut(float _t) { return _t * _t * (3.0F - 2.0F * _t); }

template <class T>
void Remove(std::vector<Ref<T>>& _list, const T& _item) {
  // Also sweeps out references whose object is gone.
  std::erase_if(_list, [&](const Ref<T>& _r) { return !_r || _r.Get() == &_item; });
}
}  // namespace

CameraSystem& CameraSystem::Of(World& _world) {
  if (auto* system = _world.GetService<CameraSystem>()) return *system;
  return _world.AddService<CameraSystem>();
}

// At least one pixel each way, since UpdateRig divides width by height.
void CameraSystem::SetScreenSize(const glm::vec2& _size) { m_ScreenSize = glm::max(_size, glm::vec2(1.0F)); }

void CameraSystem::SetBlendSeconds(float _seconds) { m_BlendSeconds = std::max(0.0F, _seconds); }

Camera* CameraSystem::FirstOfKind(Camera::Kind _kind) const {
  for (const auto& ref : m_Cameras)
    if (Camera* c = ref.Get(); c != nullptr && c->GetKind() == _kind) return c;
  return nullptr;
}

Camera* CameraSystem::GetWorldCamera() const { return FirstOfKind(Camera::Kind::World); }

Camera* CameraSystem::GetInterfaceCamera() const { return FirstOfKind(Camera::Kind::Interface); }

void CameraSystem::Register(Camera& _camera) {
  // Removing first prevents duplicates and moves a camera enabled again to the end, behind the
  // others of its kind.
  Remove(m_Cameras, _camera);
  m_Cameras.emplace_back(&_camera);
}

void CameraSystem::Unregister(Camera& _camera) { Remove(m_Cameras, _camera); }

void CameraSystem::Register(VirtualCamera& _camera) {
  Remove(m_Virtual, _camera);
  // The counter only grows, so the latest registration wins a tie in priority.
  _camera.m_ActivationOrder = ++m_NextActivation;
  m_Virtual.emplace_back(&_camera);
}

void CameraSystem::Unregister(VirtualCamera& _camera) { Remove(m_Virtual, _camera); }

VirtualCamera* CameraSystem::ChooseLive() const {
  VirtualCamera* best = nullptr;
  for (const auto& ref : m_Virtual) {
    VirtualCamera* v = ref.Get();
    if (v == nullptr) continue;
    if (best == nullptr || v->GetPriority() > best->GetPriority() ||
        (v->GetPriority() == best->GetPriority() && v->GetActivationOrder() > best->GetActivationOrder()))
      best = v;
  }
  return best;
}

void CameraSystem::UpdateRig(float _realDelta) {
  VirtualCamera* live = ChooseLive();
  Camera* camera = GetWorldCamera();
  if (live != m_Live.Get()) {
    // The first live camera cuts; later changes blend from wherever the view is now.
    const bool hadOne = m_Live.IsSet() || m_Blending;
    m_Live = Ref<VirtualCamera>(live);
    // Cuts instead when there is nothing to blend from or to, or the blend time is 0.
    m_Blending = live != nullptr && camera != nullptr && hadOne && m_BlendSeconds > 0.0F;
    m_BlendElapsed = 0.0F;
    // Taken from the camera itself, so a change in the middle of a blend continues from the
    // current view without a jump.
    if (m_Blending) m_BlendFrom = {camera->GetTransform().GetPosition(), camera->GetOrthographicSize()};
  }
  if (live == nullptr || camera == nullptr) return;
  // Computed anew each update, so a blend heads for where the live camera is now, even if it
  // moves.
  const CameraState target = live->ComputeState(m_ScreenSize.x / m_ScreenSize.y);
  CameraState shown = target;
  if (m_Blending) {
    m_BlendElapsed += std::max(0.0F, _realDelta);
    // Once time is up, shown is still the exact target. Halfway through a 0.5 s blend the view is
    // halfway there.
    if (m_BlendElapsed >= m_BlendSeconds)
      m_Blending = false;
    else
      shown = Lerp(m_BlendFrom, target, EaseInOut(m_BlendElapsed / m_BlendSeconds));
  }
  camera->GetTransform().SetPosition(shown.m_Position);
  camera->SetOrthographicSize(shown.m_OrthographicSize);
}

// Unscaled time keeps blends running at normal speed whatever the game's time scale.
void CameraSystem::OnRender(World& _world) { UpdateRig(_world.GetTime().UnscaledDeltaTime()); }

}  // namespace Engine
