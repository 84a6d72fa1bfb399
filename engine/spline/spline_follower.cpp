/*
 * Turns a travelled distance into percents of a path and walks it in hops that end where the
 * distance runs out, at an end of an open path or at a junction. OnUpdate feeds Move, which tries
 * TakeJunction first and otherwise lets PassTriggers call the listeners before it stores the new
 * percent; Rebuild then writes the object's transform. Listeners may place the follower meanwhile,
 * so SetPath and SetPercent change m_Placement, and a move that finds it changed stops without
 * overwriting the new position.
 */
#include "engine/spline/spline_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr int kMaxHopsPerMove = 8;        // ends, turns and junctions within one move
// Compared with a difference in percent, where one lap is 1.0.
constexpr double kMaxPassesPerMove = 64;  // laps of one trigger within one move
}  // namespace

void SplineFollower::SetPath(SplinePath* _path, double _percent) {
  m_Path = _path;
  ++m_Placement;
  SetPercent(_percent);
}

void SplineFollower::SetPercent(double _percent) {
  const SplinePath* path = m_Path.Get();
  m_Percent = path != nullptr ? path->GetSpline().Wrap(_percent) : std::clamp(_percent, 0.0, 1.0);
  // Counts even when the percent stays the same, so a listener that puts the follower where it
  // already is still ends the move.
  ++m_Placement;
  Rebuild();
}

SplineSample SplineFollower::GetResult() const {
  const SplinePath* path = m_Path.Get();
  return path != nullptr ? path->Evaluate(m_Percent) : SplineSample{};
}

void SplineFollower::Rebuild() {
  const SplinePath* path = m_Path.Get();
  if (path == nullptr) return;
  Transform& t = GetTransform();
  if (!m_ApplyRotation && m_Offset == glm::vec3(0.0F)) {
    t.SetPosition(path->EvaluatePosition(m_Percent));
    return;
  }
  const SplineSample sample = path->Evaluate(m_Percent);
  t.SetPosition(sample.m_Position + sample.m_Rotation * m_Offset);
  if (!m_ApplyRotation) return;
  glm::quat facing = sample.m_Rotation;
  // The half turn comes after the offset was applied, so a follower going backward faces its
  // travel but keeps its offset on the same side of the path.
  if (m_Direction == Direction::Backward) facing = facing * glm::angleAxis(glm::pi<float>(), glm::vec3(0.0F, 1.0F, 0.0F));
  t.SetRotation(facing);
}

void SplineFollower::OnUpdate() {
  if (m_Follow) Move(static_cast<double>(m_Speed) * GetWorld().GetTime().DeltaTime());
}

void SplineFollower::AddCrossings(bool _closed, double _mark, double _from, double _to, bool _forward,
                                  std::size_t _index, std::vector<Crossing>& _out) {
  // A pass counts where the follower arrives, not where it leaves: (from, to] going forward.
  if (!_closed) {
    if (_forward ? (_from < _mark && _mark <= _to) : (_to <= _mark && _mark < _from))
      _out.push_back({std::abs(_mark - _from), _index});
    return;
  }
  if (_forward) {
    // With a mark at 0.25 and a move from 0.9 to 1.3, floor(0.65) is 0 and the first hit is at
    // 1.25, a travel of 0.35. A start exactly on the mark gives the mark one lap later.
    const double first = _mark + std::floor(_from - _mark) + 1.0;  // the first lap mark after _from
    for (double at = first; at <= _to && at - first < kMaxPassesPerMove; at += 1.0) _out.push_back({at - _from, _index});
  } else {
    const double first = _mark + std::ceil(_from - _mark) - 1.0;  // the first lap mark before _from
    for (double at = first; at >= _to && first - at < kMaxPassesPerMove; at -= 1.0) _out.push_back({_from - at, _index});
  }
}

bool SplineFollower::PassTriggers(SplinePath& _path, double _from, double _to, bool _forward) {
  const auto& triggers = _path.GetTriggers();
  std::vector<Crossing> crossings;
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    const SplineTrigger& trigger = triggers[i];
    if (trigger.m_Pass == (_forward ? SplineTrigger::Pass::Backward : SplineTrigger::Pass::Forward)) continue;
    AddCrossings(_path.IsClosed(), trigger.m_Percent, _from, _to, _forward, i, crossings);
  }
  // Listeners run in the order the marks are reached; marks at the same travel keep their list
  // order.
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const Crossing& _a, const Crossing& _b) { return _a.m_Travel < _b.m_Travel; });
  const std::uint64_t placement = m_Placement;
  const Ref<SplinePath> path(&_path);
  for (const Crossing& c : crossings) {
    // Checked before each call, since the previous listener may have destroyed the path or
    // shortened its list.
    if (!path || c.m_Index >= path->GetTriggers().size()) return false;
    const SplineTrigger& trigger = path->GetTriggers()[c.m_Index];
    if (trigger.m_Owner.m_Index != 0 && ObjectRegistry::Resolve(trigger.m_Owner) == nullptr) continue;
    if (!trigger.m_OnPass) continue;
    const std::function<void(SplineFollower&)> onPass = trigger.m_OnPass;  // the list may change inside
    onPass(*this);
    if (m_Placement != placement) return false;
  }
  return true;
}

bool SplineFollower::TakeJunction(SplinePath& _path, double _from, double _to, bool _forward, double& _remaining) {
  if (!m_JunctionSelector || _path.GetJunctions().empty()) return false;
  std::vector<Crossing> crossings;
  const auto& junctions = _path.GetJunctions();
  for (std::size_t i = 0; i < junctions.size(); ++i) {
    std::vector<Crossing> all;
    AddCrossings(_path.IsClosed(), _path.GetPointPercent(junctions[i].m_PointIndex), _from, _to, _forward, i, all);
    // Hits are appended nearest first, so the front is the first time this junction is reached.
    if (!all.empty()) crossings.push_back(all.front());
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const Crossing& _a, const Crossing& _b) { return _a.m_Travel < _b.m_Travel; });
  for (const Crossing& c : crossings) {
    const SplineJunction junction = _path.GetJunctions()[c.m_Index];  // a copy: the selector may edit the path
    const int choice = m_JunctionSelector(junction, *this);
    // A choice outside the list, -1 included, passes this junction by and goes on to the next one
    // crossed.
    if (choice < 0 || static_cast<std::size_t>(choice) >= junction.m_Connections.size()) continue;
    const SplineConnection& connection = junction.m_Connections[static_cast<std::size_t>(choice)];
    SplinePath* next = connection.m_Path.Get();
    if (next == nullptr) continue;
    const double arrival = _forward ? _from + c.m_Travel : _from - c.m_Travel;
    // Triggers up to and including the junction are told before the path is left; those beyond it
    // are on a stretch that won't be travelled.
    if (!PassTriggers(_path, _from, arrival, _forward)) return true;
    _remaining -= c.m_Travel * _path.GetLength();
    m_Path = next;
    // The next hop starts exactly on this point, and a start doesn't count as a crossing, so a
    // junction there isn't asked about at once.
    m_Percent = next->GetPointPercent(connection.m_PointIndex);
    return true;
  }
  return false;
}

void SplineFollower::Move(double _distance) {
  if (!std::isfinite(_distance)) return;
  bool forward = (m_Direction == Direction::Forward) == (_distance >= 0.0);
  double remaining = std::abs(_distance);
  const std::uint64_t placement = m_Placement;
  for (int hop = 0; hop < kMaxHopsPerMove && remaining > 1e-9; ++hop) {
    SplinePath* path = m_Path.Get();
    if (path == nullptr) return;
    const double length = path->GetLength();
    if (length <= 0.0) break;
    const bool closed = path->IsClosed();
    const double from = m_Percent;
    double to = from + (forward ? remaining : -remaining) / length;
    const bool atEnd = !closed && (to > 1.0 || to < 0.0);
    // Length 10, percent 0.9 and a distance of 3 give 1.2, clamped to 1: one unit is used up and
    // two remain for after the end.
    if (atEnd) to = std::clamp(to, 0.0, 1.0);

    if (TakeJunction(*path, from, to, forward, remaining)) {
      if (m_Placement != placement) return;  // a trigger's listener placed it
      continue;
    }
    if (!PassTriggers(*path, from, to, forward)) return;
    remaining -= std::abs(to - from) * length;

    if (closed) {
      // floor serves both directions: 2.3 adds two laps and leaves 0.3, while -0.2 takes one off
      // and leaves 0.8.
      const double laps = std::floor(to);
      m_Lap += static_cast<int>(laps);
      m_Percent = to - laps;
      break;
    }
    m_Percent = to;
    if (!atEnd) break;
    switch (m_Wrap) {
      case Wrap::Clamp:
        remaining = 0.0;
        // A follower already resting at the end has from equal to to, so it doesn't report the end
        // again on every move.
        if (from != to && m_OnEndReached) {
          const std::function<void(SplineFollower&)> onEnd = m_OnEndReached;
          onEnd(*this);
          if (m_Placement != placement) return;
        }
        break;
      case Wrap::Loop:
        m_Lap += forward ? 1 : -1;
        m_Percent = forward ? 0.0 : 1.0;
        break;
      case Wrap::PingPong:
        forward = !forward;
        // Flipped rather than derived from forward, since the two disagree when the distance is
        // negative.
        m_Direction = m_Direction == Direction::Forward ? Direction::Backward : Direction::Forward;
        break;
    }
  }
  Rebuild();
}

}  // namespace Engine
