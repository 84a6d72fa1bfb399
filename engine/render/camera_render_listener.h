#pragma once

namespace Engine {

class SceneObject;

// Implemented by components on a camera's object that act around that camera's render. The
// renderer calls NotifyBeforeRender and NotifyAfterRender with the camera's object around each
// camera it draws.
class CameraRenderListener {
 public:
  virtual ~CameraRenderListener() = default;
  virtual void OnBeforeCameraRender() = 0;
  virtual void OnAfterCameraRender() = 0;

  static void NotifyBeforeRender(SceneObject& _camera);
  static void NotifyAfterRender(SceneObject& _camera);
};

}  // namespace Engine
