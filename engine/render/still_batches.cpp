/*
 * Keeps a copy of one frame's draw data and measures how much of a later frame matches it from the
 * start. SameStart walks both command lists in step and passes each matching pair to SameItems,
 * which compares rectangles directly and triangles through SameVertex. A count of vertices already
 * proven equal travels down that walk, so shared vertices are not compared again.
 */
#include "engine/render/still_batches.h"

#include <algorithm>
#include <cstring>

#include "engine/render/painter.h"

namespace Engine {

// Compared byte for byte: no padding may hide a difference or invent one.
static_assert(sizeof(RenderVertex) == 2 * sizeof(glm::vec2) + 4);
static_assert(sizeof(RectFill) == 2 * sizeof(glm::vec2) + 4);

void StillBatches::Keep(const Painter& _frame, const glm::vec4& _clear) {
  m_Kept = true;
  m_ClearColor = _clear;
  m_Commands = _frame.Commands();
  m_Indices = _frame.Indices();
  m_Vertices = _frame.Vertices();
  m_Rects = _frame.Rects();
}

// With m_Kept off, SameStart answers with the start mark, so nothing counts as unchanged until the
// next Keep.
void StillBatches::Clear() {
  m_Kept = false;
  m_Commands.clear();
  m_Indices.clear();
  m_Vertices.clear();
  m_Rects.clear();
}

// A mark of {2, 6} inside a triangle run counts commands 0 and 1 whole, plus 6 / 3 = 2 triangles.
std::size_t StillBatches::ShapesBefore(const Painter& _frame, BatchMark _mark) {
  const auto& commands = _frame.Commands();
  std::size_t shapes = 0;
  auto count = [](const DrawCommand& _c, std::uint32_t _items) {
    return _c.m_Kind == DrawCommand::Kind::Triangles ? _items / 3 : _items;
  };
  for (std::size_t c = 0; c < commands.size() && c < _mark.m_Command; ++c) shapes += count(commands[c], commands[c].m_IndexCount);
  if (_mark.m_Command < commands.size()) shapes += count(commands[_mark.m_Command], _mark.m_Items);
  return shapes;
}

// _verticesChecked is the length of the leading stretch known to be equal in both frames. With 4
// checked and index 6, vertices 4 to 6 are compared together, and a match raises it to 7.
bool StillBatches::SameVertex(const std::vector<RenderVertex>& _vertices, int _index,
                              std::size_t& _verticesChecked) const {
  if (_index < 0) return false;
  const auto index = static_cast<std::size_t>(_index);
  if (index >= _vertices.size() || index >= m_Vertices.size()) return false;
  if (index < _verticesChecked) return true;
  // Shapes add their vertices in order, so whole stretches are checked at once; a stretch with a
  // change in it falls back to this one vertex.
  const std::size_t stretch = index + 1 - _verticesChecked;
  if (std::memcmp(&_vertices[_verticesChecked], &m_Vertices[_verticesChecked], stretch * sizeof(RenderVertex)) == 0) {
    _verticesChecked = index + 1;
    return true;
  }
  // The count stays put here, because some vertex in the stretch differs and the leading part is
  // no longer equal throughout.
  return std::memcmp(&_vertices[index], &m_Vertices[index], sizeof(RenderVertex)) == 0;
}

// One m_FirstIndex serves both frames, so the caller must first have found the two commands' first
// indices and kinds equal.
std::uint32_t StillBatches::SameItems(const Painter& _frame, const DrawCommand& _command, std::uint32_t _count,
                                      std::size_t& _verticesChecked) const {
  if (_command.m_Kind == DrawCommand::Kind::Rects) {
    const auto& rects = _frame.Rects();
    std::uint32_t same = 0;
    for (; same < _count; ++same) {
      const std::size_t i = _command.m_FirstIndex + same;
      if (i >= rects.size() || i >= m_Rects.size() || std::memcmp(&rects[i], &m_Rects[i], sizeof(RectFill)) != 0) break;
    }
    return same;
  }
  const auto& indices = _frame.Indices();
  const auto& vertices = _frame.Vertices();
  std::uint32_t same = 0;
  for (; same + 3 <= _count; same += 3) {  // whole triangles
    const std::size_t i = _command.m_FirstIndex + same;
    if (i + 3 > indices.size() || i + 3 > m_Indices.size()) break;
    bool equal = true;
    for (std::size_t k = i; k < i + 3 && equal; ++k)
      equal = indices[k] == m_Indices[k] && SameVertex(vertices, indices[k], _verticesChecked);
    if (!equal) break;
  }
  return same;
}

BatchMark StillBatches::SameStart(const Painter& _frame, const glm::vec4& _clear, BatchMark _limit) const {
  if (!m_Kept || _clear != m_ClearColor) return {};
  const auto& commands = _frame.Commands();
  std::size_t verticesChecked = 0;
  const std::size_t both = std::min(commands.size(), m_Commands.size());
  for (std::size_t c = 0; c < both; ++c) {
    // Everything before the limit has matched by now, so the limit itself is the answer.
    if (c > _limit.m_Command || (c == _limit.m_Command && _limit.m_Items == 0)) return _limit;
    const DrawCommand& now = commands[c];
    const DrawCommand& then = m_Commands[c];
    if (now.m_Texture != then.m_Texture || now.m_FirstIndex != then.m_FirstIndex || now.m_Blend != then.m_Blend ||
        now.m_Kind != then.m_Kind || now.m_Clip != then.m_Clip)
      return {c, 0};
    // A run that grew keeps its old part: with 12 indices now and 9 then, all 9 equal, the result
    // is {c, 9}.
    std::uint32_t count = std::min(now.m_IndexCount, then.m_IndexCount);
    if (c == _limit.m_Command) count = std::min(count, _limit.m_Items);
    const std::uint32_t same = SameItems(_frame, now, count, verticesChecked);
    if (same < now.m_IndexCount || same < then.m_IndexCount) return {c, same};
  }
  return {both, 0};
}

}  // namespace Engine
