#pragma once

namespace Engine {
class Scene;
}

namespace Zarvo::Game::RunnerLevelBuilder {

inline constexpr const char* kSceneName = "RunnerLevel_1";

// The runner level from content/levels/runner/runner_level_1.json: the track with its junction,
// the runner, the groups of track objects the difficulty picks, the finish line and the camera.
// A file that cannot be read gives one error line and an empty level.
void Build(Engine::Scene& _scene);

}  // namespace Zarvo::Game::RunnerLevelBuilder
