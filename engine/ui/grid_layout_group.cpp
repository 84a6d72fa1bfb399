/*
 * Sizes and places active children in equal cells by writing their anchors, size and position;
 * ColumnsFor settles the row length first.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

int GridLayoutGroup::ColumnsFor(float _width, int _count) const {
  if (m_Columns > 0) return m_Columns;
  const float inner = _width - m_Padding.x - m_Padding.y;
  const float pitch = m_CellSize.x + m_CellSpacing.x;
  // The last cell needs no gap after it, so one spacing is added back: an inner width of 320 with
  // cells of 100 and gaps of 10 gives 330 / 110, three columns.
  const int fit = pitch > 0.0F ? static_cast<int>(std::floor((inner + m_CellSpacing.x) / pitch)) : _count;
  // At least one, since Arrange divides by it.
  return std::max(1, std::min(fit, std::max(_count, 1)));
}

void GridLayoutGroup::Arrange(const glm::vec2& _size) const {
  std::vector<RectTransform*> children;
  const SceneObject& self = GetObject();
  for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
    SceneObject& child = self.GetChild(i);
    if (!child.IsActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
  }
  const int columns = ColumnsFor(_size.x, static_cast<int>(children.size()));
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    // x right and y down from the padded corner, as the row and column layouts place.
    const glm::vec2 corner(m_Padding.x + static_cast<float>(column) * (m_CellSize.x + m_CellSpacing.x),
                           m_Padding.z + static_cast<float>(row) * (m_CellSize.y + m_CellSpacing.y));
    child.m_AnchorMin = child.m_AnchorMax = {0.0F, 1.0F};
    child.m_SizeDelta = m_CellSize;
    // Moves from the cell's corner to the child's pivot, y now up: corner (0, 100), cell 100 and
    // pivot 0.5 give (50, -150).
    child.SetAnchoredPosition({corner.x + child.m_Pivot.x * m_CellSize.x, -corner.y - (1.0F - child.m_Pivot.y) * m_CellSize.y});
  }
}

}  // namespace Engine::UI
