#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// A curve through control points, open or closed, measured by arc length: a percent of 0 is the
// first point and 1 the end of the path (for a closed path, the first point again), and equal
// steps of percent are equal distances along the curve.
class Spline {
 public:
  enum class Type {
    CatmullRom,  // smooth, through every point
    Linear,      // straight between points
  };

  Spline() = default;
  Spline(std::vector<glm::vec3> _points, bool _closed, Type _type = Type::CatmullRom);

  void SetPoints(std::vector<glm::vec3> _points);
  const std::vector<glm::vec3>& GetPoints() const { return m_Points; }
  std::size_t GetPointCount() const { return m_Points.size(); }
  void SetClosed(bool _closed);
  bool IsClosed() const { return m_Closed; }
  void SetType(Type _type);
  Type GetType() const { return m_Type; }

  // Zero with fewer than two points; every query then answers the only point (or the origin).
  double GetLength() const { return m_Length; }
  // A percent beyond [0, 1] wraps round a closed path and is clamped on an open one.
  double Wrap(double _percent) const;
  glm::vec3 EvaluatePosition(double _percent) const;
  // The unit direction of travel (towards growing percent).
  glm::vec3 EvaluateTangent(double _percent) const;
  // Looks along the tangent (local +z) with local +y as close to _up as the tangent allows.
  glm::quat EvaluateRotation(double _percent, const glm::vec3& _up) const;
  // The percent of the point of the path nearest to _point.
  double Project(const glm::vec3& _point) const;
  // The percent at which the path passes control point _index.
  double GetPointPercent(std::size_t _index) const;

  static glm::quat LookRotation(const glm::vec3& _forward, const glm::vec3& _up);

 private:
  static constexpr int kSamplesPerSegment = 24;

  void Rebuild();
  int SegmentCount() const;
  const glm::vec3& Point(long _index) const;
  // u runs from 0 to the segment count; segment i spans [i, i + 1].
  glm::vec3 Raw(double _u) const;
  glm::vec3 RawDerivative(double _u) const;
  double UFromPercent(double _percent) const;
  double PercentFromU(double _u) const;
  double DistanceSquaredAt(double _u, const glm::vec3& _point) const;

  std::vector<glm::vec3> m_Points;
  std::vector<double> m_Arc;  // length from the start at u = k / kSamplesPerSegment
  std::vector<glm::vec3> m_Samples;
  double m_Length = 0.0;
  Type m_Type = Type::CatmullRom;
  bool m_Closed = false;
};

}  // namespace Engine
