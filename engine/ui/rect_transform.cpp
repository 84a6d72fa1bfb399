/*
 * Reads and writes the anchored position straight through the object's local position, and tests
 * canvas points against the rectangle through the inverse of the last layout's matrix.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace Engine::UI {

glm::vec2 RectTransform::GetAnchoredPosition() const { return glm::vec2(GetTransform().GetLocalPosition()); }

void RectTransform::SetAnchoredPosition(const glm::vec2& _position) {
  const glm::vec3 p = GetTransform().GetLocalPosition();
  GetTransform().SetLocalPosition({_position.x, _position.y, p.z});
}

bool RectTransform::CanvasToLocal(const glm::vec2& _canvas, glm::vec2& _local) const {
  const glm::mat2 m(m_ToCanvas.m_X, m_ToCanvas.m_Y);
  const float det = glm::determinant(m);
  // A flattened matrix (a zero scale, say) has no inverse; _local then stays unwritten.
  if (std::abs(det) < 1e-12F) return false;
  _local = glm::inverse(m) * (_canvas - m_ToCanvas.m_Origin);
  return true;
}

bool RectTransform::Contains(const glm::vec2& _canvas) const {
  glm::vec2 local;
  if (!CanvasToLocal(_canvas, local)) return false;
  const glm::vec2 min = GetMin();
  const glm::vec2 max = min + m_Size;
  // A negative size swaps the corners: width -10 with pivot 0.5 gives min 5 and max -5, hence the
  // ordering here.
  return local.x >= std::min(min.x, max.x) && local.x <= std::max(min.x, max.x) && local.y >= std::min(min.y, max.y) &&
         local.y <= std::max(min.y, max.y);
}

}  // namespace Engine::UI
