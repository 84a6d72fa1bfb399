#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/spline/spline_path.h"

namespace Engine {

// Moves its object along a path at a speed, every frame in game time. A closed path is gone round
// lap after lap; at the ends of an open one the follower stops, starts over or turns back. It
// tells the path's triggers it passes, and at junctions asks its selector which way to go.
class SplineFollower : public Component {
 public:
  enum class Direction { Forward, Backward };
  enum class Wrap { Clamp, Loop, PingPong };
  // The index of the junction's connection to take, or -1 to stay on the path.
  using JunctionSelector = std::function<int(const SplineJunction& _junction, SplineFollower& _follower)>;

  float m_Speed = 0.0F;  // world units per second
  Direction m_Direction = Direction::Forward;
  Wrap m_Wrap = Wrap::Clamp;  // at the ends of an open path
  bool m_Follow = true;
  bool m_ApplyRotation = true;
  glm::vec3 m_Offset{0.0F};  // in the path's frame where the follower is: x right, y up, z along
  std::function<void(SplineFollower&)> m_OnEndReached;

  void SetPath(SplinePath* _path, double _percent = 0.0);
  SplinePath* GetPath() const { return m_Path.Get(); }
  void SetPercent(double _percent);
  double GetPercent() const { return m_Percent; }
  // Laps of a closed path (or starts over of a looping open one); going backwards counts down.
  int GetLap() const { return m_Lap; }
  void SetJunctionSelector(JunctionSelector _selector) { m_JunctionSelector = std::move(_selector); }

  // Puts the object where the follower is on its path, now.
  void Rebuild();
  // Travels a distance along the path (negative: against the direction), passing triggers.
  void Move(double _distance);
  SplineSample GetResult() const;

 protected:
  void OnUpdate() override;

 private:
  struct Crossing {
    double m_Travel;  // percent travelled from the start of the move
    std::size_t m_Index;
  };
  static void AddCrossings(bool _closed, double _mark, double _from, double _to, bool _forward, std::size_t _index,
                           std::vector<Crossing>& _out);
  // False when a trigger's listener placed the follower elsewhere: the move is over then.
  bool PassTriggers(SplinePath& _path, double _from, double _to, bool _forward);
  // Takes a junction crossed between _from and _to if the selector says so; true if it did.
  bool TakeJunction(SplinePath& _path, double _from, double _to, bool _forward, double& _remaining);

  Ref<SplinePath> m_Path;
  JunctionSelector m_JunctionSelector;
  double m_Percent = 0.0;
  std::uint64_t m_Placement = 0;  // changes whenever the follower is placed by hand
  int m_Lap = 0;
};

}  // namespace Engine
