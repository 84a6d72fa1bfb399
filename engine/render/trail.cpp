#include "engine/render/trail.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

void Trail::OnEnable() {
  Drawable::OnEnable();
  m_Points.clear();  // a re-used object must not draw a ribbon from where it was before
}

void Trail::OnLateUpdate() {
  const double now = GetWorld().GetTime().GameTime();
  while (!m_Points.empty() && now - m_Points.front().m_Time > static_cast<double>(m_Time)) m_Points.pop_front();
  if (!m_Emitting) return;
  const glm::vec3 position = GetTransform().GetPosition();
  if (!m_Points.empty()) {
    const glm::vec3 delta = position - m_Points.back().m_Position;
    if (glm::dot(delta, delta) < m_MinVertexDistance * m_MinVertexDistance) return;
  }
  m_Points.push_back({position, now});
}

}  // namespace Engine
