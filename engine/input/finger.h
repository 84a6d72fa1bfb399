#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace Engine {

class SceneObject;

// One touch on the screen (or the mouse with its left button held), as gestures report it.
// Screen positions are pixels from the bottom-left corner, x to the right and y up, as the cameras
// take them.
struct Finger {
  // 0 for the first finger down, then the lowest number free.
  int m_Index = 0;
  glm::vec2 m_ScreenPosition{0.0F};
  glm::vec2 m_StartScreenPosition{0.0F};
  // Where the finger was when the previous frame's gestures were dispatched.
  glm::vec2 m_LastScreenPosition{0.0F};
  double m_StartTime = 0.0;  // real time at which the touch began
  float m_Age = 0.0F;        // real seconds since then
  // Whether the touch began over the interface (the UI's hit test).
  bool m_IsOverInterface = false;
  bool m_IsDragging = false;
  bool m_IsUp = false;  // set in the release notifications
  // Set with m_IsUp when the game lost the screen (the window its focus) with the finger down: the
  // player did not let go there, so nothing is dropped, pressed or tapped.
  bool m_IsCancelled = false;
  bool m_IsMouse = false;
  // The object of the first collider under the finger when the touch began, seen through the
  // world camera; empty when there was none or it has been destroyed since.
  Ref<SceneObject> m_PickedObject;

  glm::vec2 GetScreenDelta() const { return m_ScreenPosition - m_LastScreenPosition; }
};

}  // namespace Engine
