#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

// The root of an interface tree. Screen canvases draw over the world, in ascending sorting order;
// a world-space canvas is placed by its object's transform (one canvas unit = one local unit of that
// object, so scale it down) and draws with the world, after its drawables.
class Canvas final : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode m_RenderMode = RenderMode::ScreenSpaceCamera;
  int m_SortingOrder = 0;
  Ref<Camera> m_WorldCamera;  // the camera that renders it (screen-space camera mode)

  bool IsWorldSpace() const { return m_RenderMode == RenderMode::WorldSpace; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine::UI
