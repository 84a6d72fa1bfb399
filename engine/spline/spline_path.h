#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/spline/spline.h"

namespace Engine {

class SplineFollower;
class SplinePath;

// A point of a path, in world space.
struct SplineSample {
  glm::vec3 m_Position{0.0F};
  glm::vec3 m_Tangent{0.0F, 0.0F, 1.0F};
  glm::quat m_Rotation{1.0F, 0.0F, 0.0F, 0.0F};
  double m_Percent = 0.0;
};

// Tells the followers that pass a percent of the path: once per pass, so once per lap of a loop.
struct SplineTrigger {
  enum class Pass { Forward, Backward, Both };

  std::string m_Name;
  double m_Percent = 0.0;
  Pass m_Pass = Pass::Both;
  std::function<void(SplineFollower&)> m_OnPass;
  Handle m_Owner;  // when set, the trigger is silent once this object is gone
};

// Where a follower may leave a path for others: at a control point, a list of (path, point).
struct SplineConnection {
  Ref<SplinePath> m_Path;
  std::size_t m_PointIndex = 0;
};
struct SplineJunction {
  std::size_t m_PointIndex = 0;
  std::vector<SplineConnection> m_Connections;
};

// A path through control points given in this object's space. Queries answer in world space;
// lengths assume the object is scaled the same on every axis.
class SplinePath : public Component {
 public:
  glm::vec3 m_Up{0.0F, 1.0F, 0.0F};  // the up side of orientations along the path, in this object's space

  void SetPoints(std::vector<glm::vec3> _points, bool _closed, Spline::Type _type = Spline::Type::CatmullRom);
  const Spline& GetSpline() const { return m_Spline; }
  bool IsClosed() const { return m_Spline.IsClosed(); }

  float GetLength() const;
  SplineSample Evaluate(double _percent) const;
  // Only the world position of Evaluate, for followers that keep their own orientation.
  glm::vec3 EvaluatePosition(double _percent) const;
  // The point of the path nearest to a world point, with its percent.
  SplineSample Project(const glm::vec3& _worldPoint) const;
  double GetPointPercent(std::size_t _index) const { return m_Spline.GetPointPercent(_index); }

  std::size_t AddTrigger(SplineTrigger _trigger);
  std::size_t AddTrigger(double _percent, std::function<void(SplineFollower&)> _onPass,
                         SplineTrigger::Pass _pass = SplineTrigger::Pass::Both, const Object* _owner = nullptr);
  const std::vector<SplineTrigger>& GetTriggers() const { return m_Triggers; }
  void ClearTriggers() { m_Triggers.clear(); }

  void AddJunction(std::size_t _pointIndex, std::vector<SplineConnection> _connections);
  const std::vector<SplineJunction>& GetJunctions() const { return m_Junctions; }

 private:
  Spline m_Spline;
  std::vector<SplineTrigger> m_Triggers;
  std::vector<SplineJunction> m_Junctions;
};

}  // namespace Engine
