#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/spline/spline_path.h"
#include "game/runner/nearest_point_detector.h"

namespace Zarvo::RunnerGenerator {

// A group of track objects placed together (a gate row, an obstacle course) that snaps onto the path.
class RunnerObjectGroup : public Engine::Component {
 public:
  std::vector<Engine::Ref<NearestPointDetector>> m_Objects;
  int m_AssignedSpot = 0;

  // Records the group's detectors and their offsets, unless their count is unchanged.
  virtual void AddObjectsToList();
  virtual void SyncObjectsToVolume(const Engine::SplinePath& _path, float _volumeOffsetY);
};

}  // namespace Zarvo::RunnerGenerator
