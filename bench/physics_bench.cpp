#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kGears = 200;
constexpr int kRays = 300;

// A board of 200 spinning parts on a 20 by 10 grid, each carrying a ball collider 0.4 from its
// centre; every step each part moves a little and turns, as gears do while dragged and turning.
class Board {
 public:
  Board() {
    m_World.GetScenes().Register("Bench", [](Engine::Scene&) {});
    m_World.GetScenes().LoadNow("Bench");
    for (int i = 0; i < kGears; ++i) {
      auto& part = m_World.CreateObject("Part");
      part.GetTransform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0.0F});
      auto& ball = part.CreateChild("Ball");
      ball.GetTransform().SetLocalPosition({0.4F, 0.0F, 0.0F});
      ball.AddComponent<Engine::CircleCollider>(0.1F);
      m_Parts.push_back(&part);
      m_Balls.push_back(&ball);
    }
    Physics().Step(0.02F);
  }

  Engine::PhysicsWorld& Physics() { return Engine::PhysicsWorld::Of(m_World); }

  void Move() {
    ++m_Tick;
    const float wobble = 0.05F * std::sin(0.1F * static_cast<float>(m_Tick));
    for (int i = 0; i < kGears; ++i) {
      auto& t = m_Parts[static_cast<std::size_t>(i)]->GetTransform();
      t.SetLocalPosition({static_cast<float>(i % 20) + wobble, static_cast<float>(i / 20), 0.0F});
      t.SetLocalEulerAngles({0.0F, 0.0F, 3.6F * static_cast<float>(m_Tick + i)});
    }
  }

  // Three contact rays of 0.2 from each of the first 100 balls, as a turning gear casts them (the
  // ball's position and axes are read once per ball).
  int CastRays() {
    const auto& physics = Physics();
    int hits = 0;
    for (int b = 0; b < kRays / 3; ++b) {
      const auto& t = m_Balls[static_cast<std::size_t>(b)]->GetTransform();
      const glm::vec3 origin = t.GetPosition();
      const glm::quat rotation = t.GetRotation();
      const glm::vec3 up = rotation * glm::vec3(0.0F, 1.0F, 0.0F);
      const glm::vec3 right = rotation * glm::vec3(1.0F, 0.0F, 0.0F);
      for (const glm::vec3& d : {glm::normalize(up + right), up, glm::normalize(up - right)})
        if (physics.Raycast(origin, d, 0.2F)) ++hits;
    }
    return hits;
  }

 private:
  Engine::World m_World;
  std::vector<Engine::SceneObject*> m_Parts;  // owned by the world's scene for the board's life
  std::vector<Engine::SceneObject*> m_Balls;
  int m_Tick = 0;
};

// The whole physics load of a step: the colliders follow their moving parents, the world steps,
// and 300 contact rays are cast.
void BM_PhysicsStepWithRays(benchmark::State& _state) {
  Board board;
  auto& physics = board.Physics();
  for (auto _ : _state) {
    board.Move();
    physics.Step(0.02F);
    benchmark::DoNotOptimize(board.CastRays());
  }
}
BENCHMARK(BM_PhysicsStepWithRays)->Unit(benchmark::kMicrosecond);

// The parts of it: moving the parents (game code, not physics), following and stepping, the rays.
void BM_MoveParents(benchmark::State& _state) {
  Board board;
  for (auto _ : _state) board.Move();
}
BENCHMARK(BM_MoveParents)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepFollowingMovingParents(benchmark::State& _state) {
  Board board;
  auto& physics = board.Physics();
  for (auto _ : _state) {
    board.Move();
    physics.Step(0.02F);
  }
}
BENCHMARK(BM_PhysicsStepFollowingMovingParents)->Unit(benchmark::kMicrosecond);

void BM_SyncTransformsOnly(benchmark::State& _state) {
  Board board;
  auto& physics = board.Physics();
  for (auto _ : _state) {
    board.Move();
    physics.SyncTransforms();
  }
}
BENCHMARK(BM_SyncTransformsOnly)->Unit(benchmark::kMicrosecond);

void BM_ThreeHundredRays(benchmark::State& _state) {
  Board board;
  for (auto _ : _state) benchmark::DoNotOptimize(board.CastRays());
}
BENCHMARK(BM_ThreeHundredRays)->Unit(benchmark::kMicrosecond);

}  // namespace
