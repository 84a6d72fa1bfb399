/*
 * Answers world-space questions about a curve kept in object space: the spline is evaluated and
 * the result carried through the object's transform at query time, so a path follows its object
 * without being rebuilt. Triggers and junctions are only stored here; SplineFollower reads them as
 * it moves.
 */
#include "engine/spline/spline_path.h"

#include "engine/core/scene_object.h"

namespace Engine {

void SplinePath::SetPoints(std::vector<glm::vec3> _points, bool _closed, Spline::Type _type) {
  m_Spline = Spline(std::move(_points), _closed, _type);
}

float SplinePath::GetLength() const {
  // The absolute value keeps the length positive for a mirrored object.
  return static_cast<float>(m_Spline.GetLength()) * std::abs(GetTransform().GetLossyScale().x);
}

SplineSample SplinePath::Evaluate(double _percent) const {
  const Transform& t = GetTransform();
  SplineSample sample;
  sample.m_Percent = m_Spline.Wrap(_percent);
  sample.m_Position = t.TransformPoint(m_Spline.EvaluatePosition(sample.m_Percent));
  const glm::vec3 tangent = t.TransformDirection(m_Spline.EvaluateTangent(sample.m_Percent));
  // A near-zero tangent has no usable direction to normalize, so +z stands in.
  sample.m_Tangent = glm::length(tangent) > 1e-6F ? glm::normalize(tangent) : glm::vec3(0.0F, 0.0F, 1.0F);
  sample.m_Rotation = Spline::LookRotation(sample.m_Tangent, t.TransformDirection(m_Up));
  return sample;
}

glm::vec3 SplinePath::EvaluatePosition(double _percent) const {
  return GetTransform().TransformPoint(m_Spline.EvaluatePosition(m_Spline.Wrap(_percent)));
}

SplineSample SplinePath::Project(const glm::vec3& _worldPoint) const {
  return Evaluate(m_Spline.Project(GetTransform().InverseTransformPoint(_worldPoint)));
}

std::size_t SplinePath::AddTrigger(SplineTrigger _trigger) {
  // Wrapped by the closed flag of this moment, so SetPoints has to come before a trigger whose
  // percent lies beyond [0, 1].
  _trigger.m_Percent = m_Spline.Wrap(_trigger.m_Percent);
  m_Triggers.push_back(std::move(_trigger));
  return m_Triggers.size() - 1;
}

std::size_t SplinePath::AddTrigger(double _percent, std::function<void(SplineFollower&)> _onPass,
                                   SplineTrigger::Pass _pass, const Object* _owner) {
  SplineTrigger trigger;
  trigger.m_Percent = _percent;
  trigger.m_Pass = _pass;
  trigger.m_OnPass = std::move(_onPass);
  if (_owner != nullptr) trigger.m_Owner = _owner->GetHandle();
  return AddTrigger(std::move(trigger));
}

void SplinePath::AddJunction(std::size_t _pointIndex, std::vector<SplineConnection> _connections) {
  // Kept as a point index, so the junction moves with its point when SetPoints reshapes the curve.
  m_Junctions.push_back(SplineJunction{_pointIndex, std::move(_connections)});
}

}  // namespace Engine
