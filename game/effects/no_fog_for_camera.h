#pragma once

#include "engine/core/component.h"
#include "engine/render/camera_render_listener.h"

namespace Zarvo::Game {

// On a camera: the scene fog is switched to AllowFog while this camera renders, and back after.
class NoFogForCamera : public Engine::Component, public Engine::CameraRenderListener {
 public:
  bool AllowFog = false;

  void OnBeforeCameraRender() override;
  void OnAfterCameraRender() override;

 private:
  bool m_RevertFogState = false;
};

}  // namespace Zarvo::Game
