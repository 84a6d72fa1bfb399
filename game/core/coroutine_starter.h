#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Zarvo::Core {

// Runs a routine on a throw-away host object, so code without a scene object of its own can wait.
// The host is destroyed when the routine ends; destroying its scene stops the routine.
class CoroutineStarter : public Engine::Component {
 public:
  // Creates "<_name>_routine" in the active scene and runs the routine there.
  static Engine::RoutineHandle Start(Engine::Routine _routine, const std::string& _name);
  // Runs the routine here; this component's object is destroyed when it ends.
  Engine::RoutineHandle RunCoroutine(Engine::Routine _routine);

 private:
  static Engine::Routine RunThenDestroy(Engine::Routine _routine, Engine::Ref<CoroutineStarter> _host);
};

}  // namespace Zarvo::Core
