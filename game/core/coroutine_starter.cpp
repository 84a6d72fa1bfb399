/*
 * Start creates a host object in the current world and hands it the routine, which RunThenDestroy
 * awaits before it destroys the host; without a world the routine is dropped and the handle is
 * empty.
 */
#include "game/core/coroutine_starter.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Zarvo::Core {

Engine::RoutineHandle CoroutineStarter::Start(Engine::Routine _routine, const std::string& _name) {
  Engine::World* world = Engine::World::Current();
  if (world == nullptr) {
    Engine::Log::Error("[CoroutineStarter] No running world for \"" + _name + "\"");
    return {};
  }
  auto& starter = world->CreateObject(_name + "_routine").AddComponent<CoroutineStarter>();
  return starter.RunCoroutine(std::move(_routine));
}

Engine::RoutineHandle CoroutineStarter::RunCoroutine(Engine::Routine _routine) {
  return StartRoutine(RunThenDestroy(std::move(_routine), Engine::Ref<CoroutineStarter>(this)));
}

// Static, with the host held as a Ref, because the object may be destroyed while the routine is
// still waiting.
Engine::Routine CoroutineStarter::RunThenDestroy(Engine::Routine _routine, Engine::Ref<CoroutineStarter> _host) {
  co_await std::move(_routine);
  if (CoroutineStarter* host = _host.Get()) host->DestroyObject();
}

}  // namespace Zarvo::Core
