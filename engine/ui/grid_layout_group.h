#pragma once

#include <glm/glm.hpp>

#include "engine/ui/layout_group.h"

namespace Engine::UI {

// Places the active children in cells of one size, row by row from the top-left corner of the
// padded area (m_Padding: left, right, top, bottom), m_CellSpacing apart. m_Columns cells to a row
// (0: as many as fit the width, at least one).
class GridLayoutGroup final : public LayoutGroup {
 public:
  GridLayoutGroup() : LayoutGroup(false) {}

  glm::vec2 m_CellSize{100.0F};
  glm::vec2 m_CellSpacing{0.0F};
  int m_Columns = 0;

  void Arrange(const glm::vec2& _size) const override;
  // The column count Arrange uses in a parent of that width for _count children.
  int ColumnsFor(float _width, int _count) const;
};

}  // namespace Engine::UI
