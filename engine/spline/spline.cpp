/*
 * Evaluates a path through control points, straight or curved, by share of its length. Two
 * parameters are in use: u, the segment number plus the fraction within it, and percent, the
 * distance along the path from 0 to 1. Rebuild samples the path into a table of positions and
 * running lengths, and UFromPercent and PercentFromU convert through it. The constructor and the
 * setters end in Rebuild, since a table older than the points, type or closedness would give wrong
 * conversions.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Spline::Spline(std::vector<glm::vec3> _points, bool _closed, Type _type)
    : m_Points(std::move(_points)), m_Type(_type), m_Closed(_closed) {
  Rebuild();
}

void Spline::SetPoints(std::vector<glm::vec3> _points) {
  m_Points = std::move(_points);
  Rebuild();
}

void Spline::SetClosed(bool _closed) {
  m_Closed = _closed;
  Rebuild();
}

void Spline::SetType(Type _type) {
  m_Type = _type;
  Rebuild();
}

// Four points make 3 segments when open and 4 when closed, the extra one joining the last point to
// the first.
int Spline::SegmentCount() const {
  const auto n = static_cast<int>(m_Points.size());
  if (n < 2) return 0;
  return m_Closed ? n : n - 1;
}

// Wraps round the list: with 4 points, -1 gives point 3 and 9 gives point 1. The list must not be
// empty, or the remainder would divide by zero.
const glm::vec3& Spline::Point(long _index) const {
  const auto n = static_cast<long>(m_Points.size());
  // The curve asks for its neighbours, at most one lap either side: no division for those.
  if (_index < 0 && _index >= -n) _index += n;
  else if (_index >= n && _index < 2 * n) _index -= n;
  else if (_index < 0 || _index >= n) _index = ((_index % n) + n) % n;
  return m_Points[static_cast<std::size_t>(_index)];
}

glm::vec3 Spline::Raw(double _u) const {
  const int segments = SegmentCount();
  if (segments == 0) return m_Points.empty() ? glm::vec3(0.0F) : m_Points.front();
  _u = std::clamp(_u, 0.0, static_cast<double>(segments));
  // The very end belongs to the last segment: with 3 segments, u = 3 gives i = 2 and s = 1, not a
  // segment 3 that does not exist.
  const long i = std::min(static_cast<long>(_u), static_cast<long>(segments - 1));
  const float s = static_cast<float>(_u - static_cast<double>(i));
  const glm::vec3& p1 = Point(i);
  const glm::vec3& p2 = Point(i + 1);
  if (m_Type == Type::Linear) return glm::mix(p1, p2, s);
  const auto n = static_cast<long>(m_Points.size());
  // Open ends are continued by mirroring the neighbour, so the curve leaves the end point straight.
  const glm::vec3 p0 = (!m_Closed && i == 0) ? 2.0F * p1 - p2 : Point(i - 1);
  const glm::vec3 p3 = (!m_Closed && i + 2 >= n) ? 2.0F * p2 - p1 : Point(i + 2);
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The uniform Catmull-Rom cubic: s = 0 yields p1 and s = 1 yields p2, so the curve passes
  // through its control points.
  return 0.5F * (2.0F * p1 + (p2 - p0) * s + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * s2 +
                 (3.0F * p1 - p0 - 3.0F * p2 + p3) * s3);
}

// The slope of Raw with respect to u, so its length is not constant along the path. Segment choice
// and mirrored ends must stay the same as in Raw, or tangents would no longer fit the curve.
glm::vec3 Spline::RawDerivative(double _u) const {
  const int segments = SegmentCount();
  if (segments == 0) return glm::vec3(0.0F);
  _u = std::clamp(_u, 0.0, static_cast<double>(segments));
  const long i = std::min(static_cast<long>(_u), static_cast<long>(segments - 1));
  const float s = static_cast<float>(_u - static_cast<double>(i));
  const glm::vec3& p1 = Point(i);
  const glm::vec3& p2 = Point(i + 1);
  if (m_Type == Type::Linear) return p2 - p1;
  const auto n = static_cast<long>(m_Points.size());
  const glm::vec3 p0 = (!m_Closed && i == 0) ? 2.0F * p1 - p2 : Point(i - 1);
  const glm::vec3 p3 = (!m_Closed && i + 2 >= n) ? 2.0F * p2 - p1 : Point(i + 2);
  return 0.5F * ((p2 - p0) + 2.0F * (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * s +
                 3.0F * (3.0F * p1 - p0 - 3.0F * p2 + p3) * s * s);
}

// Entry k of both tables belongs to u = k / kSamplesPerSegment, and m_Arc never decreases, which
// the binary search in UFromPercent needs. Lengths are sums of chords between samples. With fewer
// than two points the tables stay empty, which the queries test for.
void Spline::Rebuild() {
  m_Arc.clear();
  m_Samples.clear();
  m_Length = 0.0;
  const int segments = SegmentCount();
  if (segments == 0) return;
  const int count = segments * kSamplesPerSegment;
  m_Arc.reserve(static_cast<std::size_t>(count) + 1);
  m_Samples.reserve(static_cast<std::size_t>(count) + 1);
  glm::vec3 last = Raw(0.0);
  m_Samples.push_back(last);
  m_Arc.push_back(0.0);
  for (int k = 1; k <= count; ++k) {
    const glm::vec3 p = Raw(static_cast<double>(k) / kSamplesPerSegment);
    m_Length += glm::distance(last, p);
    m_Arc.push_back(m_Length);
    m_Samples.push_back(p);
    last = p;
  }
}

// A closed path runs on round: 1.25 becomes 0.25, -0.25 becomes 0.75 and 1 becomes 0. An open one
// stops at its ends.
double Spline::Wrap(double _percent) const {
  if (!std::isfinite(_percent)) return 0.0;
  if (m_Closed) return _percent - std::floor(_percent);
  return std::clamp(_percent, 0.0, 1.0);
}

// Finds the table step holding the wanted distance and interpolates in it. With lengths 0, 1, 3
// and percent 2/3, the distance is 2, halfway through the second step, so u is 1.5 /
// kSamplesPerSegment.
double Spline::UFromPercent(double _percent) const {
  if (m_Arc.size() < 2 || m_Length <= 0.0) return 0.0;
  const double p = Wrap(_percent);
  const double d = p * m_Length;
  const auto it = std::upper_bound(m_Arc.begin(), m_Arc.end(), d);
  // No entry exceeds the full length, so the end of the path lands here.
  if (it == m_Arc.end()) return static_cast<double>(SegmentCount());
  const auto k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - m_Arc.begin()));
  const double a = m_Arc[k - 1];
  const double b = m_Arc[k];
  const double f = b > a ? (d - a) / (b - a) : 0.0;
  return (static_cast<double>(k - 1) + f) / kSamplesPerSegment;
}

double Spline::PercentFromU(double _u) const {
  if (m_Arc.size() < 2 || m_Length <= 0.0) return 0.0;
  const double scaled = std::clamp(_u, 0.0, static_cast<double>(SegmentCount())) * kSamplesPerSegment;
  // Stopping at the second-last entry keeps k + 1 in range; at the end of the path f is then 1.
  const auto k = std::min(static_cast<std::size_t>(scaled), m_Arc.size() - 2);
  const double f = scaled - static_cast<double>(k);
  return (m_Arc[k] + f * (m_Arc[k + 1] - m_Arc[k])) / m_Length;
}

glm::vec3 Spline::EvaluatePosition(double _percent) const { return Raw(UFromPercent(_percent)); }

glm::vec3 Spline::EvaluateTangent(double _percent) const {
  const double u = UFromPercent(_percent);
  glm::vec3 d = RawDerivative(u);
  if (glm::dot(d, d) < 1e-12F) {
    // A point where the curve stops (repeated control points): use the chord around it.
    const double h = 1.0 / kSamplesPerSegment;
    // Raw clamps its argument, so at either end of the range the chord reaches to one side only.
    d = Raw(u + h) - Raw(u - h);
  }
  const float len = glm::length(d);
  return len > 1e-6F ? d / len : glm::vec3(0.0F, 0.0F, 1.0F);
}

// Builds a rotation taking local +Z to _forward and local +Y as near to _up as it can; forward +Z
// with up +Y gives the identity.
glm::quat Spline::LookRotation(const glm::vec3& _forward, const glm::vec3& _up) {
  const glm::vec3 f = glm::length(_forward) > 1e-6F ? glm::normalize(_forward) : glm::vec3(0.0F, 0.0F, 1.0F);
  glm::vec3 up = _up;
  // An up vector that is zero or parallel to forward leaves no cross product to normalize, so
  // another axis replaces it: +Y, or -Z when forward is itself nearly vertical.
  if (glm::length(glm::cross(up, f)) < 1e-4F) up = std::abs(f.y) < 0.99F ? glm::vec3(0.0F, 1.0F, 0.0F) : glm::vec3(0.0F, 0.0F, -1.0F);
  const glm::vec3 right = glm::normalize(glm::cross(up, f));
  const glm::vec3 trueUp = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat Spline::EvaluateRotation(double _percent, const glm::vec3& _up) const {
  return LookRotation(EvaluateTangent(_percent), _up);
}

double Spline::DistanceSquaredAt(double _u, const glm::vec3& _point) const {
  // In double: far from the path, float squares cannot tell nearby points apart.
  const glm::dvec3 d = glm::dvec3(Raw(_u)) - glm::dvec3(_point);
  return glm::dot(d, d);
}

// Returns the percent of the path's closest point, by picking the nearest stored sample and then
// searching the curve around it. The search takes the distance to have a single dip between the
// neighbouring samples.
double Spline::Project(const glm::vec3& _point) const {
  if (m_Samples.size() < 2) return 0.0;
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t k = 0; k < m_Samples.size(); ++k) {
    const glm::vec3 d = m_Samples[k] - _point;
    const float dd = glm::dot(d, d);
    if (dd < bestDistance) {
      bestDistance = dd;
      best = k;
    }
  }
  // Refine between the neighbouring samples by golden-section search.
  const double step = 1.0 / kSamplesPerSegment;
  const double maxU = static_cast<double>(SegmentCount());
  double lo = std::max(0.0, static_cast<double>(best) * step - step);
  double hi = std::min(maxU, static_cast<double>(best) * step + step);
  constexpr double kRatio = 0.6180339887498949;
  // The probes sit at about 0.382 and 0.618 of the bracket. Cutting [0, 1] to [0, 0.618] puts the
  // new b at 0.382, where a already was, so each round measures just one new distance.
  double a = hi - kRatio * (hi - lo);
  double b = lo + kRatio * (hi - lo);
  double fa = DistanceSquaredAt(a, _point);
  double fb = DistanceSquaredAt(b, _point);
  // Forty rounds shrink the bracket to about 4e-9 of its first width.
  for (int i = 0; i < 40; ++i) {
    if (fa < fb) {
      hi = b;
      b = a;
      fb = fa;
      a = hi - kRatio * (hi - lo);
      fa = DistanceSquaredAt(a, _point);
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = lo + kRatio * (hi - lo);
      fb = DistanceSquaredAt(b, _point);
    }
  }
  const double u = 0.5 * (lo + hi);
  const double percent = PercentFromU(u);
  // On a closed path the end is the same place as the start, so it is reported as 0.
  return m_Closed && percent >= 1.0 ? 0.0 : percent;
}

// Control point i lies at u = i, so its percent depends on the lengths before it, not on i divided
// by the count. An index past the end gives the last point.
double Spline::GetPointPercent(std::size_t _index) const {
  if (m_Points.empty()) return 0.0;
  const std::size_t index = std::min(_index, m_Points.size() - 1);
  return PercentFromU(static_cast<double>(index));
}

}  // namespace Engine
