#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/window/window.h"

namespace Zarvo::Testing {

// A hidden window on SDL's offscreen driver with the software renderer: real pixels, no display.
class OffscreenWindow {
 public:
  explicit OffscreenWindow(Engine::World& _world, glm::ivec2 _size = {540, 960}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Window::Settings settings;
    settings.m_Size = _size;
    settings.m_Software = true;
    settings.m_VSync = false;
    settings.m_Hidden = true;
    m_Window = Engine::Window::Open(_world, settings, m_Error);
  }

  bool IsOpen() const { return m_Window != nullptr; }
  const std::string& Error() const { return m_Error; }
  Engine::Window& Get() { return *m_Window; }

  // The last rendered frame's pixels.
  bool Read() { return m_Window->GetDevice().ReadPixels(m_Pixels, m_Size); }
  glm::ivec2 Size() const { return m_Size; }
  // RGBA of a canvas pixel (top-left origin) of the last Read().
  glm::ivec4 At(int _x, int _y) const {
    const std::size_t i =
        (static_cast<std::size_t>(_y) * static_cast<std::size_t>(m_Size.x) + static_cast<std::size_t>(_x)) * 4U;
    return {m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], m_Pixels[i + 3]};
  }
  glm::ivec4 At(const glm::vec2& _p) const { return At(static_cast<int>(_p.x), static_cast<int>(_p.y)); }
  const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

 private:
  std::string m_Error;
  std::unique_ptr<Engine::Window> m_Window;
  std::vector<std::uint8_t> m_Pixels;
  glm::ivec2 m_Size{0};
};

// Pixels of two RGBA pictures of the same size that differ in any colour channel (-1: the sizes differ).
inline int DifferentPixels(const std::vector<std::uint8_t>& _a, const std::vector<std::uint8_t>& _b) {
  if (_a.size() != _b.size()) return -1;
  int different = 0;
  for (std::size_t i = 0; i + 3 < _a.size(); i += 4)
    different += (_a[i] != _b[i] || _a[i + 1] != _b[i + 1] || _a[i + 2] != _b[i + 2]) ? 1 : 0;
  return different;
}

// Whether two colours match within a tolerance per channel (RGB only).
inline bool Near(const glm::ivec4& _a, const glm::ivec4& _b, int _tolerance = 8) {
  return std::abs(_a.r - _b.r) <= _tolerance && std::abs(_a.g - _b.g) <= _tolerance &&
         std::abs(_a.b - _b.b) <= _tolerance;
}
inline glm::ivec4 Rgb(const glm::vec4& _c) {
  return {static_cast<int>(_c.r * 255.0F + 0.5F), static_cast<int>(_c.g * 255.0F + 0.5F),
          static_cast<int>(_c.b * 255.0F + 0.5F), 255};
}

}  // namespace Zarvo::Testing
