#pragma once

#include <glm/glm.hpp>

#include "engine/spline/spline_path.h"

namespace Zarvo::RunnerGenerator {

class Runner;

// The layer and tag a runner's body carries, which the track objects look for.
inline constexpr const char* kRunnerLayerName = "Runner";
inline constexpr const char* kRunnerTag = "Player";
inline constexpr glm::vec4 kGateColor{0.31F, 0.76F, 0.97F, 0.55F};
// The up side of a runner track in a world seen from above: towards the camera, so that the path's
// right is the screen's right.
inline constexpr glm::vec3 kTrackUp{0.0F, 0.0F, -1.0F};

// Builds a runner on _root: the follower on _path, the movement and rotation containers, the body
// (drawn from above, growing and casting its shadow farther as it rises), its sensor collider, the
// animation controller and every system, each with its default values.
Runner& BuildRunner(Engine::SceneObject& _root, Engine::SplinePath& _path, const glm::vec4& _color);

}  // namespace Zarvo::RunnerGenerator
