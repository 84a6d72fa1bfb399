#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {

// One corner of a triangle in canvas pixels (origin top-left, y down). Laid out as the window
// library's own vertex so batches are handed over without copying.
struct RenderVertex {
  glm::vec2 m_Position{0.0F};
  std::uint8_t m_R = 255, m_G = 255, m_B = 255, m_A = 255;
  glm::vec2 m_Uv{0.0F};
};

// An axis-aligned rectangle in canvas pixels: filled with its colour, or, in a run with a texture,
// showing the texture's picture tinted by it.
struct RectFill {
  glm::vec2 m_Min{0.0F};
  glm::vec2 m_Max{0.0F};
  std::uint8_t m_R = 255, m_G = 255, m_B = 255, m_A = 255;
};

// A run of the frame's triangles drawn with one texture (0: none, plain colour), or a run of its
// rectangles (m_FirstIndex and m_IndexCount then count rectangles), filled or textured the same
// way. Plain-colour runs whose colours are all opaque are written without blending, which a
// software rasteriser does several times faster; a texture (text) is always blended.
struct DrawCommand {
  enum class Kind : std::uint8_t { Triangles, Rects };
  static constexpr glm::vec4 kNoClip{-1e9F, -1e9F, 1e9F, 1e9F};

  std::uint32_t m_Texture = 0;
  std::uint32_t m_FirstIndex = 0;
  std::uint32_t m_IndexCount = 0;
  bool m_Blend = true;
  Kind m_Kind = Kind::Triangles;
  // Canvas pixels (min x, min y, max x, max y) outside which the run's pixels are cut away.
  glm::vec4 m_Clip = kNoClip;
};

// A 2D affine map: point = m_Origin + m_X * x + m_Y * y. Shapes are built in their own units and
// placed on the canvas by one of these.
struct Affine2D {
  glm::vec2 m_X{1.0F, 0.0F};
  glm::vec2 m_Y{0.0F, 1.0F};
  glm::vec2 m_Origin{0.0F};

  glm::vec2 Apply(const glm::vec2& _p) const { return m_Origin + m_X * _p.x + m_Y * _p.y; }
  glm::vec2 ApplyVector(const glm::vec2& _v) const { return m_X * _v.x + m_Y * _v.y; }
  // The larger of the two axis scales: how many canvas pixels one unit can span.
  float MaxScale() const { return glm::max(glm::length(m_X), glm::length(m_Y)); }
  Affine2D Then(const Affine2D& _inner) const {
    return {ApplyVector(_inner.m_X), ApplyVector(_inner.m_Y), Apply(_inner.m_Origin)};
  }
};

// The pixels of a rendered line of text, as the device made them.
struct TextImage {
  std::uint32_t m_Texture = 0;  // 0: not drawable (no font, no device)
  glm::vec2 m_Size{0.0F};       // pixels
};

enum class TextAlignment : std::uint8_t { Left, Center, Right };

}  // namespace Engine
