#pragma once

#include <functional>

#include "engine/core/scene_object.h"
#include "game/core/singleton_component.h"

namespace Zarvo::Managers {

// Shows the frame counter and starts the debug options when the remote configuration asks for it,
// and lets testers jump to a level.
class PerformanceManager : public Core::Utilities::SingletonComponent<PerformanceManager> {
 public:
  Engine::Ref<Engine::SceneObject> m_FPSCounter;
  Engine::Ref<Engine::SceneObject> m_DebugConsole;
  // Starts the testers' options; handed in by the scene that makes this manager, since the options
  // panel sits above the game's flow.
  std::function<void(Engine::World&)> m_StartDebugOptions;

  // Once at boot, after the remote configuration is read.
  void Setup();
  // Jumps to a one-based level: stores its index, saves, and restarts from "LoaderScene".
  void LoadLevel(int _level);
};

}  // namespace Zarvo::Managers
