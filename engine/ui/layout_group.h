#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine::UI {

// Arranges the active children (with a RectTransform) of its object in a column or a row, in child
// order, from the top or the left. A child keeps its own size (m_SizeDelta) unless the group
// controls that axis: then it fills the cross axis, or shares the main axis equally when forced to
// expand. The run is placed in the free space by m_ChildAlignment.
class LayoutGroup : public Component {
 public:
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                         LowerCenter, LowerRight };

  glm::vec4 m_Padding{0.0F};  // left, right, top, bottom
  float m_Spacing = 0.0F;
  Alignment m_ChildAlignment = Alignment::UpperLeft;
  bool m_ChildControlWidth = false;
  bool m_ChildControlHeight = false;
  bool m_ChildForceExpandWidth = false;
  bool m_ChildForceExpandHeight = false;

  virtual ~LayoutGroup() = default;
  // Places the children in a parent rectangle of _size (canvas units).
  virtual void Arrange(const glm::vec2& _size) const;

 protected:
  explicit LayoutGroup(bool _vertical) : m_Vertical(_vertical) {}

 private:
  bool m_Vertical;
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Engine::UI
