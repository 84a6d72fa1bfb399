// The board's core workload two ways, in one run so their ratio is one command
// (zarvo-bench --benchmark_filter=CoreWorkload): 40 gears on a 5 by 8 grid, each turning a ball
// 0.4 from its centre, each ball casting three 0.2-long contact rays a frame against the other
// balls, and income paid every frame. Once through our engine (scene objects, colliders, the
// physics step, the rays' "any ball near" pre-check), once as a bare loop of plain arithmetic.
#include <array>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 8;
constexpr int kGears = kColumns * kRows;
constexpr float kFrame = 1.0F / 60.0F;
constexpr float kBallOffset = 0.4F;
constexpr float kBallRadius = 0.1F;
constexpr float kRay = 0.2F;
constexpr float kDegreesPerSecond = 180.0F;
constexpr double kIncomePerSecond = 3.0;

glm::vec2 GearCenter(int _i) { return {static_cast<float>(_i % kColumns), static_cast<float>(_i / kColumns)}; }
// Neighbours turn the opposite way, as meshed gears do.
float Direction(int _i) { return ((_i % kColumns) + (_i / kColumns)) % 2 == 0 ? 1.0F : -1.0F; }

// A gear of the engine version: turns its object, casts its ball's rays, pays.
class SpinningGear : public Engine::Component {
 public:
  SpinningGear(Engine::SceneObject& _ball, Engine::LayerMask _balls, float _direction, double& _coins, int& _hits)
      : m_Ball(&_ball), m_Balls(_balls), m_Direction(_direction), m_Coins(&_coins), m_Hits(&_hits) {}

 protected:
  void OnUpdate() override {
    GetObject().GetTransform().RotateLocal({0.0F, 0.0F, m_Direction * kDegreesPerSecond * kFrame});
    *m_Coins += kIncomePerSecond * kFrame;
    // The ball's pose as the board's contact rays read it: its world matrix, cached along the chain.
    const Engine::Transform::Affine& ball = m_Ball->GetTransform().GetWorldAffine();
    const glm::vec3 origin = ball.m_Translation;
    const auto& physics = Engine::PhysicsWorld::Of(GetWorld());
    if (!physics.AnyOverlapCircle(glm::vec2(origin), kRay + 0.001F, m_Balls, m_Ball)) return;
    const glm::vec3 up = glm::normalize(ball.m_Linear[1]);
    const glm::vec3 right = glm::normalize(ball.m_Linear[0]);
    for (const glm::vec3& d : {glm::normalize(up + right), up, glm::normalize(up - right)})
      if (physics.Raycast(origin, d, kRay, m_Balls)) {
        ++*m_Hits;
        return;
      }
  }

 private:
  Engine::SceneObject* m_Ball;  // the gear's own child
  Engine::LayerMask m_Balls;
  float m_Direction;
  double* m_Coins;
  int* m_Hits;
};

void BM_CoreWorkload_Engine(benchmark::State& _state) {
  Engine::World world;
  world.GetScenes().Register("Bench", [](Engine::Scene&) {});
  world.GetScenes().LoadNow("Bench");
  const int ballLayer = Engine::PhysicsWorld::Of(world).GetLayers().Define("GearBall");
  const Engine::LayerMask balls = Engine::LayerMask::Of(ballLayer);
  double coins = 0.0;
  int hits = 0;
  auto& board = world.CreateObject("Board");
  for (int i = 0; i < kGears; ++i) {
    auto& gear = board.CreateChild("Gear");
    gear.GetTransform().SetLocalPosition(glm::vec3(GearCenter(i), 0.0F));
    gear.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 37.0F * static_cast<float>(i)});
    auto& ball = gear.CreateChild("Ball");
    ball.SetLayer(ballLayer);
    ball.GetTransform().SetLocalPosition({kBallOffset, 0.0F, 0.0F});
    ball.AddComponent<Engine::CircleCollider>(kBallRadius);
    gear.AddComponent<SpinningGear>(ball, balls, Direction(i), coins, hits);
  }
  for (int frame = 0; frame < 60; ++frame) world.Step(kFrame);
  hits = 0;
  for (auto _ : _state) world.Step(kFrame);
  _state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(_state.iterations());
  benchmark::DoNotOptimize(coins);
}
BENCHMARK(BM_CoreWorkload_Engine)->Unit(benchmark::kMicrosecond);

// The same frame with nothing around it: angles in an array, ball positions by cos and sin, the
// rays as segment-circle tests against the balls within reach, the income a sum.
void BM_CoreWorkload_BareLoop(benchmark::State& _state) {
  std::array<float, kGears> angles{};
  for (int i = 0; i < kGears; ++i) angles[static_cast<std::size_t>(i)] = glm::radians(37.0F * static_cast<float>(i));
  std::array<glm::vec2, kGears> ballAt{};
  double coins = 0.0;
  int hits = 0;
  std::array<int, kGears> near{};
  int nearCount = 0;
  auto rayHits = [&](const glm::vec2& _origin, const glm::vec2& _d) {
    for (int n = 0; n < nearCount; ++n) {
      const int j = near[static_cast<std::size_t>(n)];
      const glm::vec2 toBall = ballAt[static_cast<std::size_t>(j)] - _origin;
      const float along = glm::clamp(glm::dot(toBall, _d), 0.0F, kRay);
      const glm::vec2 nearest = _origin + _d * along - ballAt[static_cast<std::size_t>(j)];
      if (glm::dot(nearest, nearest) <= kBallRadius * kBallRadius) return true;
    }
    return false;
  };
  for (auto _ : _state) {
    for (int i = 0; i < kGears; ++i) {
      float& angle = angles[static_cast<std::size_t>(i)];
      angle += Direction(i) * glm::radians(kDegreesPerSecond) * kFrame;
      ballAt[static_cast<std::size_t>(i)] = GearCenter(i) + kBallOffset * glm::vec2(std::cos(angle), std::sin(angle));
      coins += kIncomePerSecond * kFrame;
    }
    for (int i = 0; i < kGears; ++i) {
      // As the engine version's pre-check: only balls within reach are cast against.
      const glm::vec2 origin = ballAt[static_cast<std::size_t>(i)];
      nearCount = 0;
      for (int j = 0; j < kGears; ++j) {
        const glm::vec2 apart = ballAt[static_cast<std::size_t>(j)] - origin;
        const float reach = kRay + kBallRadius;
        if (j != i && glm::dot(apart, apart) <= reach * reach) near[static_cast<std::size_t>(nearCount++)] = j;
      }
      if (nearCount == 0) continue;
      const float angle = angles[static_cast<std::size_t>(i)];
      const glm::vec2 right(std::cos(angle), std::sin(angle));
      const glm::vec2 up(-right.y, right.x);
      for (const glm::vec2& d : {glm::normalize(up + right), up, glm::normalize(up - right)})
        if (rayHits(origin, d)) {
          ++hits;
          break;
        }
    }
    benchmark::DoNotOptimize(coins);
  }
  _state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(_state.iterations());
}
BENCHMARK(BM_CoreWorkload_BareLoop)->Unit(benchmark::kMicrosecond);
// The bare loop over an hour of frames, as one process to set beside BM_FullBoardHour.
BENCHMARK(BM_CoreWorkload_BareLoop)->Iterations(60 * 60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
