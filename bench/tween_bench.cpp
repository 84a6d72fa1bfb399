#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"

namespace {

// One frame of a world whose only work is n running tweens on n objects: a third move, a third
// turn about z, a third scale, each looping back and forth without end.
void BM_TweenUpdate(benchmark::State& _state) {
  const int count = static_cast<int>(_state.range(0));
  Engine::World world;
  world.GetScenes().Register("Bench", [](Engine::Scene&) {});
  world.GetScenes().LoadNow("Bench");
  auto& tweens = Engine::TweenService::Of(world);
  for (int i = 0; i < count; ++i) {
    Engine::SceneObject& o = world.CreateObject("Obj");
    const float duration = 0.5F + 0.001F * static_cast<float>(i % 500);
    Engine::Tween* t = nullptr;
    switch (i % 3) {
      case 0: t = &tweens.LocalMove(o, {1.0F, 2.0F, 0.0F}, duration); break;
      case 1: t = &tweens.LocalRotateBy(o, {0.0F, 0.0F, 360.0F}, duration); break;
      default: t = &tweens.Scale(o, glm::vec3(2.0F), duration); break;
    }
    t->SetLoops(Engine::Tween::kInfiniteLoops, Engine::Tween::LoopMode::Yoyo);
  }
  world.Step(1.0F / 60.0F);
  for (auto _ : _state) world.Step(1.0F / 60.0F);
  _state.SetItemsProcessed(_state.iterations() * count);
  _state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(tweens.ActiveCount());
}
BENCHMARK(BM_TweenUpdate)->Arg(2000);

}  // namespace
