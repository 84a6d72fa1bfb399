#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color_adjustments.h"
#include "engine/render/render_types.h"

namespace Engine {

class RenderDevice;

// Builds a frame's triangles: every shape of the world and of the interface becomes vertices and
// indices here, in draw order, batched by texture. No window is needed; a device draws the result.
// Shapes are given in their own units and placed on the canvas by an affine map; colours are
// final colours before the pass's colour adjustments.
class Painter {
 public:
  struct GearShape {
    int m_Teeth = 10;
    float m_OuterRadius = 0.5F;
    float m_RootRadius = 0.4F;
    float m_HoleRadius = 0.0F;
    float m_TipFraction = 0.3F;
  };
  // A text drawn this frame, for tools and tests that read what the player sees.
  struct DrawnText {
    std::string m_Text;
    glm::vec2 m_Center{0.0F};  // canvas pixels
    glm::vec2 m_Size{0.0F};
    glm::vec4 m_Color{1.0F};
  };

  // Starts a frame; the device rasterises text (it may be null: text is then only recorded).
  void Begin(RenderDevice* _device);
  // Applied to every colour from now on (null: none).
  void SetColorAdjustments(const ColorAdjustments* _adjustments) { m_Adjustments = _adjustments; }
  // Optional clip rectangle in canvas pixels; shapes are not cut, only skipped when fully outside.
  void SetCullRect(const glm::vec4& _minMax) { m_Cull = _minMax; }
  const glm::vec4& GetCullRect() const { return m_Cull; }
  // Clip rectangle in canvas pixels for the shapes that follow: the device cuts away their pixels
  // outside it (DrawCommand::kNoClip: none).
  void SetClipRect(const glm::vec4& _minMax) { m_Clip = _minMax; }

  void Disc(const Affine2D& _at, float _radius, const glm::vec4& _color);
  // The band from _radius - _thickness to _radius; _fill of the way round, clockwise from +y.
  void Ring(const Affine2D& _at, float _radius, float _thickness, float _fill, const glm::vec4& _color);
  void Gear(const Affine2D& _at, const GearShape& _gear, const glm::vec4& _color);
  // Centred on the origin of _at.
  void RoundedRect(const Affine2D& _at, const glm::vec2& _size, float _radius, float _outline, const glm::vec4& _color);
  // A strip through canvas points; widths and colours per point.
  void Ribbon(const std::vector<glm::vec2>& _points, const std::vector<float>& _widths,
              const std::vector<glm::vec4>& _colors, bool _loop);
  // An axis-aligned canvas rectangle shaded from _top (at _min.y) to _bottom (at _max.y).
  void VerticalGradient(const glm::vec2& _min, const glm::vec2& _max, const glm::vec4& _top, const glm::vec4& _bottom);
  // Text in the units of _at: _height is the line height, the origin the anchor point (left, centre
  // or right by _align), vertically centred. Lines split at '\n'.
  void Text(const Affine2D& _at, const std::string& _text, float _height, bool _bold, TextAlignment _align,
            const glm::vec4& _color);
  // The size Text would give _text, in the units of _at (zero for nothing drawable).
  glm::vec2 MeasureText(const Affine2D& _at, const std::string& _text, float _height, bool _bold);

  // The draw batches of the frame so far.
  const std::vector<RenderVertex>& Vertices() const { return m_Vertices; }
  const std::vector<int>& Indices() const { return m_Indices; }
  const std::vector<RectFill>& Rects() const { return m_Rects; }
  const std::vector<DrawCommand>& Commands() const { return m_Commands; }
  const std::vector<DrawnText>& Texts() const { return m_Texts; }
  std::size_t TriangleCount() const { return m_Indices.size() / 3; }

  // Segments for a circle spanning _pixels of radius: about one per 4 pixels of arc.
  static int CircleSegments(float _pixels);

 private:
  struct Packed {
    std::uint8_t m_R, m_G, m_B, m_A;
  };
  // The device's picture of _text at _pixels line height (only a size without a device).
  TextImage TextPicture(const std::string& _text, float _pixels, bool _bold);
  // The final colour of a shape, adjusted once for all its vertices.
  Packed Pack(const glm::vec4& _color) const;
  int AddVertex(const glm::vec2& _p, Packed _color, const glm::vec2& _uv = glm::vec2(0.0F));
  // Continues the last batch, or starts one, for triangles of a texture (0: plain colour) that are
  // blended or, all opaque, simply written.
  void UseBatch(std::uint32_t _texture, bool _blend);
  // An upright box of canvas pixels: a plain colour (texture 0) or a texture's picture tinted.
  void AddImage(std::uint32_t _texture, const glm::vec2& _min, const glm::vec2& _max, Packed _color);
  // A filled rounded rectangle whose sides run along the canvas axes: rectangles for its body and
  // small fans for its corners, which a software rasteriser fills far faster than long triangles.
  void AxisRoundedRect(const Affine2D& _at, const glm::vec2& _half, float _radius, int _cornerSegments, Packed _color);
  void AddTriangle(int _a, int _b, int _c);
  bool Culled(const Affine2D& _at, float _radius) const;
  // A closed convex outline, filled.
  void FillConvex(const std::vector<glm::vec2>& _outline, Packed _color);
  void Band(const std::vector<glm::vec2>& _outer, const std::vector<glm::vec2>& _inner, bool _closed, Packed _color);
  void RoundedOutline(const Affine2D& _at, const glm::vec2& _half, float _radius, int _cornerSegments,
                      std::vector<glm::vec2>& _out) const;

  RenderDevice* m_Device = nullptr;
  const ColorAdjustments* m_Adjustments = nullptr;
  glm::vec4 m_Cull{-1e9F, -1e9F, 1e9F, 1e9F};
  glm::vec4 m_Clip = DrawCommand::kNoClip;
  std::vector<RenderVertex> m_Vertices;
  std::vector<int> m_Indices;
  std::vector<RectFill> m_Rects;
  std::vector<DrawCommand> m_Commands;
  std::vector<DrawnText> m_Texts;
  std::vector<glm::vec2> m_ScratchA;
  std::vector<glm::vec2> m_ScratchB;
};

}  // namespace Engine
