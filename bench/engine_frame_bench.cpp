/*
 * Times two per-frame costs of the engine, component updates and routine resumes, each in a world
 * with one empty scene. Objects and routines are set up and one frame is run before the timing
 * loop, so the loop measures World::Step alone.
 */
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace {

class Trivial : public Engine::Component {
 public:
  int m_Ticks = 0;

 protected:
  void OnUpdate() override { ++m_Ticks; }
};

// One frame of a world holding n objects whose single component does a trivial update.
void BM_FrameWithTrivialUpdates(benchmark::State& _state) {
  const int count = static_cast<int>(_state.range(0));
  Engine::World world;
  world.GetScenes().Register("Bench", [](Engine::Scene&) {});
  world.GetScenes().LoadNow("Bench");
  for (int i = 0; i < count; ++i) world.CreateObject("Obj").AddComponent<Trivial>();
  world.Step(1.0F / 60.0F);
  for (auto _ : _state) world.Step(1.0F / 60.0F);
  // Counts single updates, not frames: 3 timed frames of 10000 objects give 30000 items.
  _state.SetItemsProcessed(_state.iterations() * count);
}
BENCHMARK(BM_FrameWithTrivialUpdates)->Arg(10000);

class Waiter : public Engine::Component {
 public:
  static Engine::Routine Loop(int& _resumes) {
    // The loop has no end, so the routine is still there to resume in each timed frame.
    for (;;) {
      co_await Engine::NextFrame{};
      ++_resumes;
    }
  }
};

// One frame in which n routines resume once each (nothing else runs).
void BM_RoutineResumes(benchmark::State& _state) {
  const int count = static_cast<int>(_state.range(0));
  Engine::World world;
  world.GetScenes().Register("Bench", [](Engine::Scene&) {});
  world.GetScenes().LoadNow("Bench");
  int resumes = 0;
  auto& host = world.CreateObject("Host").AddComponent<Waiter>();
  for (int i = 0; i < count; ++i) host.StartRoutine(Waiter::Loop(resumes));
  world.Step(1.0F / 60.0F);
  for (auto _ : _state) world.Step(1.0F / 60.0F);
  _state.SetItemsProcessed(_state.iterations() * count);
  // Keeps the optimiser from treating the count as unused.
  benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutineResumes)->Arg(10000);

}  // namespace
