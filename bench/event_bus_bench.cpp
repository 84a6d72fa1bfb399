/*
 * Times TriggerEvent from the call to the last handler, with handlers that only add to a counter.
 * The manager, the listeners and their subscriptions are set up first, and the world is never
 * stepped.
 */
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/event_manager.h"

namespace {

class Listener : public Engine::Component {
 public:
  int m_Calls = 0;
  void OnEvent(const Zarvo::Managers::EventPayload&) { ++m_Calls; }
};

// One raise of an event with a payload to n listeners.
void BM_EventDispatch(benchmark::State& _state) {
  const int count = static_cast<int>(_state.range(0));
  Engine::World world;
  world.GetScenes().Register("Bench", [](Engine::Scene&) {});
  world.GetScenes().LoadNow("Bench");
  world.CreateObject("EventManager").AddComponent<Zarvo::Managers::EventManager>();
  std::vector<Listener*> listeners;
  for (int i = 0; i < count; ++i) {
    auto& l = world.CreateObject("Listener").AddComponent<Listener>();
    Zarvo::Managers::EventManager::StartListening(
        "MergeGears", Zarvo::Managers::EventListener::Of(&l, &Listener::OnEvent));
    listeners.push_back(&l);
  }
  // Built once outside the loop, so the timing leaves out the cost of making a payload.
  const auto payload = Zarvo::Managers::MakePayload({{"levelindex", std::int32_t{3}}});
  for (auto _ : _state) Zarvo::Managers::EventManager::TriggerEvent("MergeGears", payload);
  // One raise counts as n items: 10 raises to 100 listeners give 1000.
  _state.SetItemsProcessed(_state.iterations() * count);
  // front() needs at least one listener, so the benchmark's argument must not be 0.
  benchmark::DoNotOptimize(listeners.front()->m_Calls);
}
BENCHMARK(BM_EventDispatch)->Arg(100);

}  // namespace
