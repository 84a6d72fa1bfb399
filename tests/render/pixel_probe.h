#pragma once

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "tests/render/offscreen_window.h"

namespace Zarvo::Testing {

// Reads the last frame of an offscreen window at world positions, through the view the renderer
// drew it with.
class PixelProbe {
 public:
  PixelProbe(Engine::World& _world, OffscreenWindow& _window) : m_World(&_world), m_Window(&_window) {}

  glm::vec2 CanvasOf(const glm::vec3& _world) const {
    return Engine::Renderer::Of(*m_World).GetView().WorldToCanvas(_world);
  }
  glm::ivec4 AtWorld(const glm::vec3& _world) const { return m_Window->At(CanvasOf(_world)); }
  // Pixels on a circle of world radius _radius round _centre, _count of them evenly spaced.
  std::vector<glm::ivec4> Circle(const glm::vec3& _centre, float _radius, int _count = 8) const {
    std::vector<glm::ivec4> pixels;
    for (int i = 0; i < _count; ++i) {
      const float a = 6.2831853F * (static_cast<float>(i) + 0.5F) / static_cast<float>(_count);
      pixels.push_back(AtWorld(_centre + glm::vec3(_radius * std::cos(a), _radius * std::sin(a), 0.0F)));
    }
    return pixels;
  }
  // The four points _offset from _centre along the axes (right, up, left, down).
  std::vector<glm::ivec4> Cross(const glm::vec3& _centre, float _offset) const {
    return {AtWorld(_centre + glm::vec3(_offset, 0.0F, 0.0F)), AtWorld(_centre + glm::vec3(0.0F, _offset, 0.0F)),
            AtWorld(_centre - glm::vec3(_offset, 0.0F, 0.0F)), AtWorld(_centre - glm::vec3(0.0F, _offset, 0.0F))};
  }

  static int CountNear(const std::vector<glm::ivec4>& _pixels, const glm::ivec4& _color, int _tolerance = 8) {
    int count = 0;
    for (const auto& p : _pixels) count += Near(p, _color, _tolerance) ? 1 : 0;
    return count;
  }

 private:
  Engine::World* m_World;
  OffscreenWindow* m_Window;
};

}  // namespace Zarvo::Testing
