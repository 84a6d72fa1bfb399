#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object.h"
#include "engine/core/service.h"

namespace Engine {

class World;

// The cameras of a world and the rig that drives the world camera. Once per frame, before
// anything is drawn, the live virtual camera (highest priority, the most recently enabled among
// equals) places the world camera; when another one becomes live the view blends from where it
// was to the new placement over a short real-time interval, with an ease in and out. Without an
// enabled virtual camera the world camera is left where it is.
class CameraSystem final : public Service {
 public:
  static constexpr glm::vec2 kDefaultScreenSize{1080.0F, 1920.0F};
  static constexpr float kDefaultBlendSeconds = 0.5F;

  // The world's camera system, made on first use.
  static CameraSystem& Of(World& _world);

  // In pixels; sizes below one pixel are raised to one.
  glm::vec2 GetScreenSize() const { return m_ScreenSize; }
  void SetScreenSize(const glm::vec2& _size);

  // The first enabled camera of each kind, in the order they were enabled; null without one.
  Camera* GetWorldCamera() const;
  Camera* GetInterfaceCamera() const;

  // The virtual camera that drove the world camera at the last rig update.
  VirtualCamera* GetLiveCamera() const { return m_Live.Get(); }
  bool IsBlending() const { return m_Blending; }
  float GetBlendSeconds() const { return m_BlendSeconds; }
  // 0 cuts at once.
  void SetBlendSeconds(float _seconds);

  // Chooses the live virtual camera and places the world camera.
  void UpdateRig(float _realDelta);
  void OnRender(World& _world) override;

  void Register(Camera& _camera);
  void Unregister(Camera& _camera);
  void Register(VirtualCamera& _camera);
  void Unregister(VirtualCamera& _camera);

 private:
  VirtualCamera* ChooseLive() const;
  Camera* FirstOfKind(Camera::Kind _kind) const;

  glm::vec2 m_ScreenSize = kDefaultScreenSize;
  std::vector<Ref<Camera>> m_Cameras;
  std::vector<Ref<VirtualCamera>> m_Virtual;
  Ref<VirtualCamera> m_Live;
  float m_BlendSeconds = kDefaultBlendSeconds;
  bool m_Blending = false;
  float m_BlendElapsed = 0.0F;
  CameraState m_BlendFrom;
  std::uint64_t m_NextActivation = 0;
};

}  // namespace Engine
