#pragma once

#include <glm/glm.hpp>

#include "engine/render/render_types.h"

namespace Engine {

class SceneObject;

// How the world is seen this frame: the canvas and the world camera's mapping onto it.
struct RenderView {
  glm::ivec2 m_CanvasSize{540, 960};
  glm::vec3 m_CameraPosition{0.0F, 0.0F, -10.0F};
  float m_PixelsPerUnit = 96.0F;

  // World x-y to canvas pixels (top-left origin, y down).
  glm::vec2 WorldToCanvas(const glm::vec3& _world) const {
    return {0.5F * static_cast<float>(m_CanvasSize.x) + (_world.x - m_CameraPosition.x) * m_PixelsPerUnit,
            0.5F * static_cast<float>(m_CanvasSize.y) - (_world.y - m_CameraPosition.y) * m_PixelsPerUnit};
  }
  // The canvas placement of an object's local x-y plane.
  Affine2D ObjectToCanvas(const glm::mat4& _localToWorld) const {
    const float k = m_PixelsPerUnit;
    return {{_localToWorld[0].x * k, -_localToWorld[0].y * k},
            {_localToWorld[1].x * k, -_localToWorld[1].y * k},
            WorldToCanvas(glm::vec3(_localToWorld[3]))};
  }
};

}  // namespace Engine
