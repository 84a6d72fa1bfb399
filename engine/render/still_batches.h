#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_types.h"

namespace Engine {

class Painter;

// A place in a frame's batches: every command before m_Command whole, then the first m_Items of
// that one (indices of a triangle run, rectangles of a rectangle run).
struct BatchMark {
  std::size_t m_Command = 0;
  std::uint32_t m_Items = 0;

  bool operator==(const BatchMark&) const = default;
  bool IsStart() const { return m_Command == 0 && m_Items == 0; }
};

// A copy of one frame's batches, to find how much of a later frame begins exactly as it did. Each
// shape's pixels depend only on what was drawn before it, so the picture of that opening part can be
// kept from frame to frame and only the rest drawn again (the board under the turning gears).
class StillBatches {
 public:
  void Keep(const Painter& _frame, const glm::vec4& _clear);
  void Clear();

  // The end of the longest opening part of _frame that is drawn exactly as the kept frame's (the
  // same clear colour, commands, indices, the vertices they use and rectangles), at most _limit.
  BatchMark SameStart(const Painter& _frame, const glm::vec4& _clear, BatchMark _limit) const;

  // Triangles and rectangles before _mark in _frame.
  static std::size_t ShapesBefore(const Painter& _frame, BatchMark _mark);

 private:
  // How many of a run's items, from its start, are the same in both frames.
  std::uint32_t SameItems(const Painter& _frame, const DrawCommand& _command, std::uint32_t _count,
                          std::size_t& _verticesChecked) const;
  bool SameVertex(const std::vector<RenderVertex>& _vertices, int _index, std::size_t& _verticesChecked) const;

  bool m_Kept = false;
  glm::vec4 m_ClearColor{0.0F};
  std::vector<DrawCommand> m_Commands;
  std::vector<int> m_Indices;
  std::vector<RenderVertex> m_Vertices;
  std::vector<RectFill> m_Rects;
};

}  // namespace Engine
