#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_types.h"

struct SDL_Renderer;

namespace Engine {

class Painter;

// Where a frame's triangles go: a window's renderer, or nothing at all (headless). The renderer
// builds every frame as plain vertex batches and hands them over here.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Size of the canvas in pixels: the letterboxed drawing area; zero when the device has no size of
  // its own (the screen size of the cameras is used then).
  virtual glm::ivec2 GetCanvasSize() const = 0;
  // Clears the whole output (letterbox bars included) and the canvas to _color.
  virtual void BeginFrame(const glm::vec4& _color) = 0;
  // Draws a frame's batches (Painter::Commands, over its vertices, indices and rectangles).
  virtual void Draw(const Painter& _frame) = 0;
  // The texture of a line (or lines, split at '\n') of white text at this pixel height.
  virtual TextImage GetText(const std::string& _text, int _pixelSize, bool _bold) = 0;
  virtual void EndFrame() {}
  // The canvas as RGBA rows, top row first; false when the device has no pixels.
  virtual bool ReadPixels(std::vector<std::uint8_t>& /*_rgba*/, glm::ivec2& /*_size*/) { return false; }
  // The SDL renderer underneath, for overlays with a backend of their own; null without one.
  virtual SDL_Renderer* GetSdlRenderer() const { return nullptr; }
};

// Headless: accepts everything and draws nothing. Text gets an estimated size so that layouts and
// hit tests behave as they would with a font.
class NullRenderDevice final : public RenderDevice {
 public:
  explicit NullRenderDevice(glm::ivec2 _size = {0, 0}) : m_Size(_size) {}

  glm::ivec2 GetCanvasSize() const override { return m_Size; }
  void SetCanvasSize(glm::ivec2 _size) { m_Size = _size; }
  void BeginFrame(const glm::vec4& /*_color*/) override {}
  void Draw(const Painter& /*_frame*/) override {}
  TextImage GetText(const std::string& _text, int _pixelSize, bool _bold) override;

 private:
  glm::ivec2 m_Size;
};

}  // namespace Engine
