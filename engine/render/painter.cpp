/*
 * Turns shapes and text into flat lists of vertices, indices, rectangles and draw commands in
 * canvas pixels. A shape is first tested for being empty, transparent or outside the cull box;
 * then its points go through the Affine2D, its colour is packed to bytes, and its geometry is
 * appended to the last command or to a new one. Begin must come first, since it empties the lists
 * and resets the clip, cull box and colour adjustments that the later calls share. Commands keep
 * the order of the calls, so later shapes lie over earlier ones. The two scratch outlines are
 * reused from shape to shape and hold nothing between calls.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_device.h"

namespace Engine {

namespace {
// kQuadSafeOrder: SDL's software renderer takes two neighbouring triangles of a draw call that
// share an edge and make an upright rectangle for a rectangle, and fills that with its corners cut
// to whole pixels: a row or a column of the shape is lost. Shapes therefore list their triangles so
// that neighbours in the list never share an edge.
constexpr float kTwoPi = 6.28318530718F;
constexpr float kHalfPi = 1.57079632679F;

// Clamps before scaling, so values outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float _v) { return static_cast<std::uint8_t>(std::lround(std::clamp(_v, 0.0F, 1.0F) * 255.0F)); }

// Replaces _out with points along an arc. A closed circle leaves out the end point, which would
// repeat the first: 8 segments give 8 points, while an open arc of 8 segments gives 9. A negative
// _sweep runs clockwise in the space of _at.
void CirclePoints(const Affine2D& _at, float _radius, int _segments, float _from, float _sweep, bool _closed,
                  std::vector<glm::vec2>& _out) {
  _out.clear();
  const int count = _closed ? _segments : _segments + 1;
  for (int i = 0; i < count; ++i) {
    const float a = _from + _sweep * static_cast<float>(i) / static_cast<float>(_segments);
    _out.push_back(_at.Apply({_radius * std::cos(a), _radius * std::sin(a)}));
  }
}
}  // namespace

// A null device is allowed: shapes do not use it, and TextPicture then takes text sizes from
// NullRenderDevice. Adjustments, cull box and clip go back to their defaults here, so they have to
// be set after this call.
void Painter::Begin(RenderDevice* _device) {
  m_Device = _device;
  m_Adjustments = nullptr;
  m_Cull = {-1e9F, -1e9F, 1e9F, 1e9F};
  m_Clip = DrawCommand::kNoClip;
  m_Vertices.clear();
  m_Indices.clear();
  m_Rects.clear();
  m_Commands.clear();
  m_Texts.clear();
}

// About one segment for every 4 pixels of circumference, kept within 8..128. A radius of 10 pixels
// gives 62.8 / 4 = 15.7, so 16 segments; a radius of 1 would give 2 and is raised to 8.
int Painter::CircleSegments(float _pixels) {
  return std::clamp(static_cast<int>(std::ceil(kTwoPi * _pixels / 4.0F)), 8, 128);
}

// The adjustments change only the rgb channels; alpha goes straight to its byte, so they cannot
// alter whether a shape needs blending.
Painter::Packed Painter::Pack(const glm::vec4& _color) const {
  glm::vec3 rgb(_color);
  if (m_Adjustments != nullptr && !m_Adjustments->IsIdentity()) rgb = m_Adjustments->Apply(rgb);
  return {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), ToByte(_color.a)};
}

int Painter::AddVertex(const glm::vec2& _p, Packed _color, const glm::vec2& _uv) {
  m_Vertices.push_back({_p, _color.m_R, _color.m_G, _color.m_B, _color.m_A, _uv});
  return static_cast<int>(m_Vertices.size()) - 1;
}

// Only the last command is compared, because joining an earlier one would move the new triangles
// beneath whatever was drawn in between. A new command starts at the current end of m_Indices,
// which keeps the indices of each triangle command in one unbroken run.
void Painter::UseBatch(std::uint32_t _texture, bool _blend) {
  if (m_Commands.empty() || m_Commands.back().m_Kind != DrawCommand::Kind::Triangles ||
      m_Commands.back().m_Texture != _texture || m_Commands.back().m_Blend != _blend ||
      m_Commands.back().m_Clip != m_Clip)
    m_Commands.push_back({_texture, static_cast<std::uint32_t>(m_Indices.size()), 0, _blend,
                          DrawCommand::Kind::Triangles, m_Clip});
}

// Appends an upright rectangle in canvas pixels, textured when _texture is not 0. An empty or
// reversed box is dropped, which lets callers pass pieces that may have shrunk to nothing.
void Painter::AddImage(std::uint32_t _texture, const glm::vec2& _min, const glm::vec2& _max, Packed _color) {
  if (_max.x <= _min.x || _max.y <= _min.y) return;
  // A texture may have translucent pixels even under an opaque colour, so textured rectangles are
  // blended whatever their alpha.
  const bool blend = _texture != 0 || _color.m_A < 255;
  const DrawCommand* last = m_Commands.empty() ? nullptr : &m_Commands.back();
  if (last == nullptr || last->m_Kind != DrawCommand::Kind::Rects || last->m_Texture != _texture ||
      last->m_Blend != blend || last->m_Clip != m_Clip)
    m_Commands.push_back(
        {_texture, static_cast<std::uint32_t>(m_Rects.size()), 0, blend, DrawCommand::Kind::Rects, m_Clip});
  m_Rects.push_back({_min, _max, _color.m_R, _color.m_G, _color.m_B, _color.m_A});
  // For a Rects command, m_IndexCount counts rectangles, and its start is a position in m_Rects
  // rather than in m_Indices.
  ++m_Commands.back().m_IndexCount;
}

// The indices are counted on the last command, whatever it is. UseBatch must therefore have run
// before, with no AddImage in between, or a Rects command would receive the count.
void Painter::AddTriangle(int _a, int _b, int _c) {
  m_Indices.push_back(_a);
  m_Indices.push_back(_b);
  m_Indices.push_back(_c);
  m_Commands.back().m_IndexCount += 3;
}

// Tests the square around a circle at the origin of _at. The radius is stretched by the largest
// scale, so under uneven scaling a shape may be kept needlessly but is not dropped while it still
// reaches the box. m_Cull holds the minimum corner in x, y and the maximum in z, w.
bool Painter::Culled(const Affine2D& _at, float _radius) const {
  const glm::vec2 c = _at.m_Origin;
  const float r = _radius * _at.MaxScale();
  return c.x + r < m_Cull.x || c.y + r < m_Cull.y || c.x - r > m_Cull.z || c.y - r > m_Cull.w;
}

// The outline must be convex and its points in order around it, in either direction; fewer than
// three points draw nothing.
void Painter::FillConvex(const std::vector<glm::vec2>& _outline, Packed _color) {
  const int n = static_cast<int>(_outline.size());
  if (n < 3) return;
  UseBatch(0, _color.m_A < 255);
  const int first = static_cast<int>(m_Vertices.size());
  for (const auto& p : _outline) AddVertex(p, _color);
  // A zigzag between the two sides of the outline rather than a fan from the centre: its thin
  // triangles' bounding boxes add up to about twice the shape's area, where a fan's long spokes add
  // up to many times it, and a software rasteriser walks every pixel of each box. The triangles
  // leaning one way come first, then the others (see kQuadSafeOrder).
  for (int pass = 0; pass < 2; ++pass) {
    // Both passes take the same walk and each emits only its own half, n - 2 triangles in all.
    // With 6 points, pass 0 gives 0-1-5 and 1-2-4, and pass 1 gives 1-4-5 and 2-3-4.
    int left = 0;
    int right = n - 1;
    while (right - left >= 2) {
      if (pass == 0) AddTriangle(first + left, first + left + 1, first + right);
      ++left;
      if (right - left < 2) break;
      if (pass == 1) AddTriangle(first + left, first + right - 1, first + right);
      --right;
    }
  }
}

// Fills the strip between two outlines by pairing their points by index, so both must start at the
// same angle and run the same way. Points beyond the shorter outline are ignored.
void Painter::Band(const std::vector<glm::vec2>& _outer, const std::vector<glm::vec2>& _inner, bool _closed,
                   Packed _color) {
  UseBatch(0, _color.m_A < 255);
  const int n = static_cast<int>(std::min(_outer.size(), _inner.size()));
  if (n < 2) return;
  const int first = static_cast<int>(m_Vertices.size());
  for (int i = 0; i < n; ++i) {
    // Outer and inner vertices alternate, so pair i sits at first + 2 * i, with its inner point
    // one further on.
    AddVertex(_outer[static_cast<std::size_t>(i)], _color);
    AddVertex(_inner[static_cast<std::size_t>(i)], _color);
  }
  const int quads = _closed ? n : n - 1;
  for (int half = 0; half < 2; ++half) {  // first halves, then second halves (see kQuadSafeOrder)
    for (int i = 0; i < quads; ++i) {
      const int a = first + 2 * i;
      // The modulo matters only for a closed band, where the last quad joins pair n - 1 back to
      // pair 0; an open band stops one quad earlier.
      const int b = first + 2 * ((i + 1) % n);
      if (half == 0)
        AddTriangle(a, b, a + 1);
      else
        AddTriangle(a + 1, b, b + 1);
    }
  }
}

void Painter::Disc(const Affine2D& _at, float _radius, const glm::vec4& _color) {
  if (_radius <= 0.0F || _color.a <= 0.0F || Culled(_at, _radius)) return;
  CirclePoints(_at, _radius, CircleSegments(_radius * _at.MaxScale()), 0.0F, kTwoPi, true, m_ScratchA);
  FillConvex(m_ScratchA, Pack(_color));
}

void Painter::VerticalGradient(const glm::vec2& _min, const glm::vec2& _max, const glm::vec4& _top,
                               const glm::vec4& _bottom) {
  // Skipped only when both ends are transparent, since a fade from or to nothing still shows. The
  // corners are canvas pixels with y running down, so _min carries the top colour.
  if (_max.x <= _min.x || _max.y <= _min.y || (_top.a <= 0.0F && _bottom.a <= 0.0F)) return;
  UseBatch(0, _top.a < 1.0F || _bottom.a < 1.0F);
  const Packed top = Pack(_top);
  const Packed bottom = Pack(_bottom);
  const int a = AddVertex(_min, top);
  const int b = AddVertex({_max.x, _min.y}, top);
  const int c = AddVertex(_max, bottom);
  const int d = AddVertex({_min.x, _max.y}, bottom);
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// _fill is the share of the full circle that is drawn. A thickness of at least the radius puts the
// inner points all at the centre, which turns the ring into a disc or a pie slice.
void Painter::Ring(const Affine2D& _at, float _radius, float _thickness, float _fill, const glm::vec4& _color) {
  _fill = std::clamp(_fill, 0.0F, 1.0F);
  if (_radius <= 0.0F || _thickness <= 0.0F || _fill <= 0.0F || _color.a <= 0.0F || Culled(_at, _radius)) return;
  const float inner = std::max(0.0F, _radius - _thickness);
  const int full = CircleSegments(_radius * _at.MaxScale());
  const bool closed = _fill >= 1.0F;
  // The arc gets its share of the full circle's segments, so its smoothness does not depend on the
  // fill: 16 segments at a fill of 0.25 give 4. At least two are kept for very small fills.
  const int segments = std::max(2, static_cast<int>(std::ceil(static_cast<float>(full) * _fill)));
  // Clockwise from the top: angles decrease from +y.
  CirclePoints(_at, _radius, segments, kHalfPi, -kTwoPi * _fill, closed, m_ScratchA);
  CirclePoints(_at, inner, segments, kHalfPi, -kTwoPi * _fill, closed, m_ScratchB);
  Band(m_ScratchA, m_ScratchB, closed, Pack(_color));
}

void Painter::Gear(const Affine2D& _at, const GearShape& _gear, const glm::vec4& _color) {
  // The body may be larger than the tips, so the larger radius decides whether anything is
  // visible.
  const float outer = std::max(_gear.m_OuterRadius, _gear.m_RootRadius);
  if (outer <= 0.0F || _color.a <= 0.0F || Culled(_at, outer)) return;
  const Packed color = Pack(_color);
  const int teeth = std::clamp(_gear.m_Teeth, 0, 256);
  // At least two segments per tooth keep the body round enough beneath closely set teeth: 40 teeth
  // ask for 80 segments even on a small wheel.
  const int segments = std::max(CircleSegments(_gear.m_RootRadius * _at.MaxScale()), 2 * teeth);
  // A hole as large as the body or larger is ignored, and the body is then filled as a plain disc.
  if (_gear.m_HoleRadius > 0.0F && _gear.m_HoleRadius < _gear.m_RootRadius) {
    CirclePoints(_at, _gear.m_RootRadius, segments, 0.0F, kTwoPi, true, m_ScratchA);
    CirclePoints(_at, _gear.m_HoleRadius, segments, 0.0F, kTwoPi, true, m_ScratchB);
    Band(m_ScratchA, m_ScratchB, true, color);
  } else if (_gear.m_RootRadius > 0.0F) {
    CirclePoints(_at, _gear.m_RootRadius, segments, 0.0F, kTwoPi, true, m_ScratchA);
    FillConvex(m_ScratchA, color);
  }
  if (teeth == 0 || outer <= _gear.m_RootRadius) return;
  // Each tooth is a trapezoid from just inside the body (so no seam shows) out to the tips.
  const float pitch = kTwoPi / static_cast<float>(teeth);
  // With 12 teeth the pitch is 30 degrees: the base covers 0.55 of it, 16.5 degrees, and a tip
  // fraction of 0.3 covers 9. Clamping the fraction to 0.55 keeps a tip from growing wider than
  // its base.
  const float baseHalf = 0.5F * 0.55F * pitch;
  const float tipHalf = 0.5F * std::clamp(_gear.m_TipFraction, 0.0F, 0.55F) * pitch;
  const float root = _gear.m_RootRadius * 0.97F;
  UseBatch(0, color.m_A < 255);
  const int first = static_cast<int>(m_Vertices.size());
  for (int i = 0; i < teeth; ++i) {
    // The quarter turn centres tooth 0 on the object's +y axis.
    const float a = pitch * static_cast<float>(i) + kHalfPi;
    AddVertex(_at.Apply({root * std::cos(a - baseHalf), root * std::sin(a - baseHalf)}), color);
    AddVertex(_at.Apply({outer * std::cos(a - tipHalf), outer * std::sin(a - tipHalf)}), color);
    AddVertex(_at.Apply({outer * std::cos(a + tipHalf), outer * std::sin(a + tipHalf)}), color);
    AddVertex(_at.Apply({root * std::cos(a + baseHalf), root * std::sin(a + baseHalf)}), color);
  }
  for (int half = 0; half < 2; ++half) {  // first halves, then second halves (see kQuadSafeOrder)
    for (int i = 0; i < teeth; ++i) {
      const int v0 = first + 4 * i;
      // A tooth's vertices run root, tip, tip, root. The first pass takes 0-1-2 and the second
      // 0-2-3, which together fill the trapezoid.
      AddTriangle(v0, v0 + 1 + half, v0 + 2 + half);
    }
  }
}

// Writes four corner arcs counter-clockwise in the space of _at, starting at +x +y, with
// _cornerSegments + 1 points each. Zero segments give one point per corner, and the max below then
// avoids dividing by zero.
void Painter::RoundedOutline(const Affine2D& _at, const glm::vec2& _half, float _radius, int _cornerSegments,
                             std::vector<glm::vec2>& _out) const {
  _out.clear();
  const glm::vec2 centres[4] = {{_half.x - _radius, _half.y - _radius},
                                {-_half.x + _radius, _half.y - _radius},
                                {-_half.x + _radius, -_half.y + _radius},
                                {_half.x - _radius, -_half.y + _radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= _cornerSegments; ++i) {
      const float a = kHalfPi * (static_cast<float>(corner) +
                                 static_cast<float>(i) / static_cast<float>(std::max(1, _cornerSegments)));
      _out.push_back(_at.Apply(centres[corner] + _radius * glm::vec2(std::cos(a), std::sin(a))));
    }
  }
}

void Painter::AxisRoundedRect(const Affine2D& _at, const glm::vec2& _half, float _radius, int _cornerSegments,
                              Packed _color) {
  // In whole canvas pixels, so that the rectangles and the corner fans meet on pixel edges, where
  // both fill exactly up to the line and a translucent box is blended once everywhere: the box, and
  // the corner radius along each axis.
  const glm::vec2 centre = _at.m_Origin;
  // Only the diagonal of the transform is read, so the caller must have checked that the axes are
  // not turned. Absolute values make a mirrored box come out the same.
  const glm::vec2 extent(std::abs(_at.m_X.x) * _half.x, std::abs(_at.m_Y.y) * _half.y);
  const glm::vec2 lo = glm::round(centre - extent);
  const glm::vec2 hi = glm::round(centre + extent);
  // Capping the radius at half the box, rounded down, keeps opposite corners from overlapping: a
  // box 9 pixels wide allows at most 4, leaving a middle column of 1.
  const glm::vec2 r =
      glm::min(glm::round(glm::vec2(std::abs(_at.m_X.x), std::abs(_at.m_Y.y)) * _radius), glm::floor(0.5F * (hi - lo)));
  if (_cornerSegments == 0 || r.x < 1.0F || r.y < 1.0F) {
    AddImage(0, lo, hi, _color);
    return;
  }
  // The middle column takes the full height and the two side strips only the part between the
  // corners, so no pixel is covered twice. AddImage drops a piece that has no width or height.
  AddImage(0, {lo.x + r.x, lo.y}, {hi.x - r.x, hi.y}, _color);
  AddImage(0, {lo.x, lo.y + r.y}, {lo.x + r.x, hi.y - r.y}, _color);
  AddImage(0, {hi.x - r.x, lo.y + r.y}, {hi.x, hi.y - r.y}, _color);
  const glm::vec2 corners[4] = {
      {hi.x - r.x, lo.y + r.y}, {lo.x + r.x, lo.y + r.y}, {lo.x + r.x, hi.y - r.y}, {hi.x - r.x, hi.y - r.y}};
  for (int corner = 0; corner < 4; ++corner) {
    m_ScratchA.clear();
    // The corner's centre closes the arc into a convex quarter disc, as FillConvex requires.
    m_ScratchA.push_back(corners[corner]);
    for (int i = 0; i <= _cornerSegments; ++i) {
      // Canvas y runs down: corner 0 is the top right, then counter-clockwise on the screen.
      const float a =
          kHalfPi * (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(_cornerSegments));
      m_ScratchA.push_back(corners[corner] + glm::vec2(r.x * std::cos(a), -r.y * std::sin(a)));
    }
    FillConvex(m_ScratchA, _color);
  }
}

void Painter::RoundedRect(const Affine2D& _at, const glm::vec2& _size, float _radius, float _outline,
                          const glm::vec4& _color) {
  const glm::vec2 half = glm::abs(_size) * 0.5F;
  // Half the diagonal is the radius of the circle around the box, so the cull test holds at any
  // rotation.
  if (half.x <= 0.0F || half.y <= 0.0F || _color.a <= 0.0F || Culled(_at, glm::length(half))) return;
  const float radius = std::clamp(_radius, 0.0F, std::min(half.x, half.y));
  // A corner under one pixel is left square. Otherwise it gets a quarter of the full circle's
  // segments: 10 pixels give 16 / 4 = 4.
  const int corner = radius * _at.MaxScale() < 1.0F ? 0 : std::max(1, CircleSegments(radius * _at.MaxScale()) / 4);
  const Packed color = Pack(_color);
  // An outline as thick as half the shorter side leaves no opening, so the shape is drawn filled.
  const bool filled = _outline <= 0.0F || _outline >= std::min(half.x, half.y);
  // The tolerance grows with the scale, so the test measures the turn and not the size. A box
  // turned by 90 degrees fails it and takes the general path.
  const float straight = 1e-4F * _at.MaxScale();
  if (filled && std::abs(_at.m_X.y) < straight && std::abs(_at.m_Y.x) < straight) {
    AxisRoundedRect(_at, half, radius, corner, color);
    return;
  }
  RoundedOutline(_at, half, radius, corner, m_ScratchA);
  if (filled) {
    FillConvex(m_ScratchA, color);
    return;
  }
  // The inner outline uses the same corner count even when its radius shrinks to 0, because Band
  // pairs the two outlines point by point.
  RoundedOutline(_at, half - glm::vec2(_outline), std::max(0.0F, radius - _outline), corner, m_ScratchB);
  Band(m_ScratchA, m_ScratchB, true, color);
}

// Draws a strip with its own width and colour at each point, in canvas pixels. Widths and colours
// may be longer than the points but not shorter, or nothing is drawn.
void Painter::Ribbon(const std::vector<glm::vec2>& _points, const std::vector<float>& _widths,
                     const std::vector<glm::vec4>& _colors, bool _loop) {
  const std::size_t n = _points.size();
  if (n < 2 || _widths.size() < n || _colors.size() < n) return;
  // One batch has one blend setting, so a single translucent point makes the whole ribbon blended.
  const bool blend = std::any_of(_colors.begin(), _colors.begin() + static_cast<std::ptrdiff_t>(n),
                                 [](const glm::vec4& _c) { return ToByte(_c.a) < 255; });
  UseBatch(0, blend);
  const int first = static_cast<int>(m_Vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    // An inner point takes its direction from both neighbours, so the two segments meeting there
    // share one edge. The ends of an open ribbon stand in for their missing neighbour, and a loop
    // wraps round.
    const glm::vec2 prev = (i > 0) ? _points[i - 1] : (_loop ? _points[n - 1] : _points[i]);
    const glm::vec2 next = (i + 1 < n) ? _points[i + 1] : (_loop ? _points[0] : _points[i]);
    glm::vec2 tangent = next - prev;
    const float length = glm::length(tangent);
    // Neighbours at the same place give no direction; the fixed one avoids a division by zero.
    tangent = length > 1e-6F ? tangent / length : glm::vec2(1.0F, 0.0F);
    const glm::vec2 normal(-tangent.y, tangent.x);
    const Packed color = Pack(_colors[i]);
    AddVertex(_points[i] + normal * (0.5F * _widths[i]), color);
    AddVertex(_points[i] - normal * (0.5F * _widths[i]), color);
  }
  const std::size_t quads = _loop ? n : n - 1;
  for (int half = 0; half < 2; ++half) {  // first halves, then second halves (see kQuadSafeOrder)
    for (std::size_t i = 0; i < quads; ++i) {
      const int a = first + 2 * static_cast<int>(i);
      const int b = first + 2 * static_cast<int>((i + 1) % n);
      if (half == 0)
        AddTriangle(a, b, a + 1);
      else
        AddTriangle(a + 1, b, b + 1);
    }
  }
}

// Asks for the text at a whole pixel height. Without a device, or when it gives no width, the size
// comes from NullRenderDevice, so layout still works while the texture stays as it was.
TextImage Painter::TextPicture(const std::string& _text, float _pixels, bool _bold) {
  const int pixels = static_cast<int>(std::lround(_pixels));
  if (_text.empty() || pixels < 1) return {};
  TextImage image;
  if (m_Device != nullptr) image = m_Device->GetText(_text, pixels, _bold);
  if (image.m_Size.x <= 0.0F) image.m_Size = NullRenderDevice().GetText(_text, pixels, _bold).m_Size;
  return image;
}

glm::vec2 Painter::MeasureText(const Affine2D& _at, const std::string& _text, float _height, bool _bold) {
  // The length of the y axis is the number of pixels per unit of height. At 50 pixels per unit, a
  // height of 0.5 asks for 25 pixels, and a picture 100 pixels wide measures 2 units.
  const float scale = glm::length(_at.m_Y);
  if (scale <= 0.0F) return glm::vec2(0.0F);
  return TextPicture(_text, _height * scale, _bold).m_Size / scale;
}

void Painter::Text(const Affine2D& _at, const std::string& _text, float _height, bool _bold, TextAlignment _align,
                   const glm::vec4& _color) {
  if (_color.a <= 0.0F) return;
  const float scale = glm::length(_at.m_Y);
  TextImage image = TextPicture(_text, _height * scale, _bold);
  if (image.m_Size.x <= 0.0F) return;
  const glm::vec2 size = image.m_Size / scale;  // in the units of _at
  float left = 0.0F;
  if (_align == TextAlignment::Center) left = -0.5F * size.x;
  if (_align == TextAlignment::Right) left = -size.x;
  const glm::vec2 corners[4] = {
      {left, 0.5F * size.y}, {left + size.x, 0.5F * size.y}, {left + size.x, -0.5F * size.y}, {left, -0.5F * size.y}};
  const glm::vec2 centre = _at.Apply({left + 0.5F * size.x, 0.0F});
  // Recorded before the texture and cull tests, so m_Texts also lists text that has no picture or
  // lies outside the view.
  m_Texts.push_back({_text, centre, image.m_Size, _color});
  if (image.m_Texture == 0) return;
  // Under rotation any corner can be the outermost, so all four go into the bounding box.
  const glm::vec2 lo = glm::min(glm::min(_at.Apply(corners[0]), _at.Apply(corners[1])),
                                glm::min(_at.Apply(corners[2]), _at.Apply(corners[3])));
  const glm::vec2 hi = glm::max(glm::max(_at.Apply(corners[0]), _at.Apply(corners[1])),
                                glm::max(_at.Apply(corners[2]), _at.Apply(corners[3])));
  if (hi.x < m_Cull.x || hi.y < m_Cull.y || lo.x > m_Cull.z || lo.y > m_Cull.w) return;
  const Packed color = Pack(_color);
  const float straight = 1e-4F * _at.MaxScale();
  // The x axis must point right and the y axis up on a canvas whose y runs down. Mirrored or
  // turned text needs the triangles below, because a plain copy cannot flip the picture.
  if (std::abs(_at.m_X.y) < straight && std::abs(_at.m_Y.x) < straight && _at.m_X.x > 0.0F && _at.m_Y.y < 0.0F) {
    // Upright: a copy of the picture into its box, far cheaper to rasterise than two triangles.
    AddImage(image.m_Texture, lo, hi, color);
    return;
  }
  UseBatch(image.m_Texture, true);
  // In the same order as the corners, starting at the top left of the text, so v = 0 is the
  // picture's top row.
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const int v0 = static_cast<int>(m_Vertices.size());
  for (int i = 0; i < 4; ++i) AddVertex(_at.Apply(corners[i]), color, uvs[i]);
  AddTriangle(v0, v0 + 1, v0 + 2);
  AddTriangle(v0, v0 + 2, v0 + 3);
}

}  // namespace Engine
