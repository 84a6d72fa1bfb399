#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace Zarvo::Testing {

// A headless world for tests: the real engine with a fixed real step, a fresh data folder, the
// source tree's content (or a fixture folder), and a capture of the engine log.
//
//   TestWorld tw;
//   auto& probe = tw.Create("Probe").AddComponent<Probe>();
//   tw.StepFrames(3);
class TestWorld {
 public:
  struct Options {
    std::filesystem::path m_ContentDir;  // empty: the source tree's content folder
    float m_FrameDelta = 1.0F / 60.0F;
    std::string m_SceneName = "Test";  // an empty scene made active at start; empty: none

    // No scene at start: for tests that boot the game's own scenes.
    static Options WithoutScene() {
      Options options;
      options.m_SceneName.clear();
      return options;
    }
  };

  TestWorld();
  explicit TestWorld(Options _options);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Engine::World& World() { return *m_World; }
  Engine::Time& Time() { return m_World->GetTime(); }
  Engine::SceneManager& Scenes() { return m_World->GetScenes(); }
  LogCapture& Log() { return m_Log; }
  const std::filesystem::path& DataDir() const { return m_DataDir; }
  static std::filesystem::path SourceContentDir();

  // A new object at the root of the active scene.
  Engine::SceneObject& Create(std::string _name) { return m_World->CreateObject(std::move(_name)); }
  // Registers a scene builder under a name.
  void RegisterScene(const std::string& _name, std::function<void(Engine::Scene&)> _builder);

  void StepFrame() { m_World->Step(m_Options.m_FrameDelta); }
  void StepFrames(int _count);
  // Steps frames until this much more game time has passed (at the current time scale).
  void StepSeconds(double _gameSeconds);
  // Steps frames until this much more real time has passed.
  void StepRealSeconds(double _realSeconds);
  // Steps until the condition holds; false if it did not within the frame limit.
  bool StepUntil(const std::function<bool()>& _condition, int _maxFrames = 6000);
  // Quit as an application quits: quit hooks, then every scene is torn down.
  void Quit() { m_World->Quit(); }

 private:
  Options m_Options;
  std::filesystem::path m_DataDir;
  LogCapture m_Log;
  std::unique_ptr<Engine::World> m_World;
};

}  // namespace Zarvo::Testing
