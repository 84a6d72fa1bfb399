#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/spline/spline_path.h"

namespace Zarvo::RunnerGenerator {

// Snaps a group's object onto the path: at the path's point nearest to the object's spot in its
// group, offset sideways (x) and up (y) in the path's frame there, and turned as the path runs.
class NearestPointDetector : public Engine::Component {
 public:
  glm::vec3 m_OffsetPos{0.0F};  // the object's local position in its group, as recorded

  void DetectPoint(const Engine::SplinePath& _path, float _volumeOffsetY);
};

}  // namespace Zarvo::RunnerGenerator
