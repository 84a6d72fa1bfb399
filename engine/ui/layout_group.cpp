/*
 * Lines up active children in a row or column. One pass settles sizes and their total, and a
 * second turns them into positions, written to the children's rectangles.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

void LayoutGroup::Arrange(const glm::vec2& _size) const {
  std::vector<RectTransform*> children;
  const SceneObject& self = GetObject();
  for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
    SceneObject& child = self.GetChild(i);
    if (!child.IsActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
  }
  // The code below divides by the count and subtracts one from it, unsigned.
  if (children.empty()) return;
  const int main = m_Vertical ? 1 : 0;
  const int cross = 1 - main;
  const glm::vec2 inner(_size.x - m_Padding.x - m_Padding.y, _size.y - m_Padding.z - m_Padding.w);
  const bool controlMain = m_Vertical ? m_ChildControlHeight : m_ChildControlWidth;
  const bool controlCross = m_Vertical ? m_ChildControlWidth : m_ChildControlHeight;
  const bool expandMain = m_Vertical ? m_ChildForceExpandHeight : m_ChildForceExpandWidth;
  const float spacing = m_Spacing * static_cast<float>(children.size() - 1);
  // An inner length of 320 with three children and gaps of 10 leaves (320 - 20) / 3 = 100 each.
  const float share = (inner[main] - spacing) / static_cast<float>(children.size());

  std::vector<glm::vec2> sizes;
  float run = spacing;
  for (RectTransform* child : children) {
    glm::vec2 size = child->m_SizeDelta;
    // Along the main axis a child is resized only when control and expand are both on; across it,
    // control is enough.
    if (controlMain && expandMain) size[main] = share;
    if (controlCross) size[cross] = inner[cross];
    sizes.push_back(size);
    run += size[main];
  }
  const int column = static_cast<int>(m_ChildAlignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(m_ChildAlignment) / 3;     // 0 upper, 1 middle, 2 lower
  // Alignment 5 is column 2, row 1: in a row that gives 1 along and 0.5 across.
  const float alignMain = 0.5F * static_cast<float>(m_Vertical ? row : column);
  const float alignCross = 0.5F * static_cast<float>(m_Vertical ? column : row);
  // Positions from the top-left corner of the padded area, x right and y down.
  float along = alignMain * (inner[main] - run);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const glm::vec2 size = sizes[i];
    glm::vec2 corner;
    corner[main] = along;
    corner[cross] = alignCross * (inner[cross] - size[cross]);
    along += size[main] + m_Spacing;
    child.m_AnchorMin = child.m_AnchorMax = {0.0F, 1.0F};
    child.m_SizeDelta = size;
    const glm::vec2 topLeft(m_Padding.x + corner.x, -(m_Padding.z + corner.y));
    // From top-left corner to pivot: size (100, 40), pivot 0.5 and corner (0, 0) give (50, -20).
    child.SetAnchoredPosition({topLeft.x + child.m_Pivot.x * size.x, topLeft.y - (1.0F - child.m_Pivot.y) * size.y});
  }
}

}  // namespace Engine::UI
