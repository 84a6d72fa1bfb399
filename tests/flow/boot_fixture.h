#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// The real game booted from the real content in a headless test world.
struct BootFixture : ::testing::Test {
  static TestWorld::Options Bare() { return TestWorld::Options::WithoutScene(); }

  TestWorld tw{Bare()};

  // Play starts by itself unless the test plays the player's part (_eagerPlayer false).
  void Boot(const std::string& _scene = {}, bool _eagerPlayer = true) {
    Game::LaunchOptions options;
    options.m_Scene = _scene;
    std::string error;
    ASSERT_TRUE(Game::SetUpGame(tw.World(), options, error)) << error;
    if (_eagerPlayer) JoinEagerPlayer();
  }
  Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
  std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tw.Scenes().LoadedCount(); ++i) names.push_back(tw.Scenes().GetLoaded(i).GetName());
    return names;
  }
  bool InState(Managers::GameManager::State _state, int _maxFrames = 600) {
    return tw.StepUntil([&] { return Managers::GameManager::Instance() && Game().m_State == _state; }, _maxFrames);
  }
  std::string ReadData(const char* _file) {
    std::ifstream in(tw.DataDir() / _file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

}  // namespace Zarvo::Testing
