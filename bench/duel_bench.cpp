#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "tests/support/eager_player.h"
#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/core/game_events.h"
#include "game/core/level_loop_state_db.h"
#include "game/data/player_data.h"
#include "game/duel/bullet.h"
#include "game/duel/duel_controller.h"
#include "game/duel/duel_player_ai.h"
#include "game/duel/duel_player_you.h"
#include "game/duel/shape_duel.h"
#include "game/flow/actions/action_wait_player_act.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/scenes/game_launcher.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr int kShapesASide = 40;

// The game booted headless into its first level with a duel running: 40 shapes a side of levels 1
// to 8 circling their tracks and firing. The shapes' tags are changed so that bullets touch them
// (every contact is delivered and checked) without taking levels: the armies stay whole and the
// bullets fly their full two seconds, bouncing off the walls.
class RunningDuel {
 public:
  explicit RunningDuel(bool _drawn)
      : m_DataDir(Zarvo::Bench::MakeDataDir("duel-bench")), m_World(Zarvo::Bench::Settings(m_DataDir)) {
    Engine::Log::SetStderrLevel(Engine::Log::Level::Error);
    std::string error;
    // As a headless run does: no audio device, so no audio thread sharing the mixer's lock.
    Engine::AudioService::InstallSilent(m_World);
    m_Ready = Zarvo::Game::SetUpGame(m_World, Zarvo::Game::LaunchOptions{}, error);
    Zarvo::Testing::JoinEagerPlayer();
    Engine::Renderer::Of(m_World).SetEnabled(_drawn);
    for (int frame = 0; frame < 600 && m_Ready && !Zarvo::Bench::GamePlaying(); ++frame) m_World.Step(kFrame);
    auto* level = Zarvo::Managers::LevelManager::Instance();
    const auto* controller = Zarvo::Game::MapController::Find();
    Zarvo::Game::Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
    m_Ready = m_Ready && Zarvo::Bench::GamePlaying() && level != nullptr && map != nullptr;
    if (!m_Ready) return;
    level->StartDuel();
    m_Duel = level->m_DuelControllerObject->GetComponent<Zarvo::Game::DuelController>();
    m_Ready = m_Duel != nullptr;
    if (!m_Ready) return;
    std::vector<int> levels;
    for (int i = 0; i < kShapesASide; ++i) levels.push_back(1 + i % 8);
    Zarvo::Game::BaseDuelPlayer* sides[] = {m_Duel->m_DuelPlayer_You.Get(), m_Duel->m_DuelPlayer_AI.Get()};
    for (Zarvo::Game::BaseDuelPlayer* side : sides) {
      side->Customzie(levels, map->m_GearPackList);
      for (const auto& shape : side->m_DuelShapes) shape->GetObject().SetTag("Bench");
    }
    // Past the countdown, and long enough for the bullets in flight to level out.
    for (int frame = 0; frame < 60 * 8; ++frame) m_World.Step(kFrame);
    m_Ready = m_Duel->m_inMatch && m_Duel->m_DuelPlayer_You->m_isActive;
  }
  ~RunningDuel() {
    std::error_code ec;
    std::filesystem::remove_all(m_DataDir, ec);
  }

  bool IsReady() const { return m_Ready; }
  Engine::World& World() { return m_World; }
  int Shapes() const {
    return m_Duel->m_DuelPlayer_You->GetLiveShapeCount() + m_Duel->m_DuelPlayer_AI->GetLiveShapeCount();
  }
  int Bullets() const { return static_cast<int>(m_World.FindAllOfType<Zarvo::Game::Bullet>().size()); }

 private:

  std::filesystem::path m_DataDir;
  Engine::World m_World;
  Zarvo::Game::DuelController* m_Duel = nullptr;
  bool m_Ready = false;
};

// One frame of the whole headless game during a duel of 40 shapes a side with their bullets in
// flight; with the argument 1 the frame's picture is also built.
void BM_DuelFrame(benchmark::State& _state) {
  RunningDuel duel(_state.range(0) != 0);
  if (!duel.IsReady()) {
    _state.SkipWithError("the duel did not start");
    return;
  }
  for (auto _ : _state) duel.World().Step(kFrame);
  _state.counters["shapes"] = duel.Shapes();
  _state.counters["bullets"] = duel.Bullets();
}
BENCHMARK(BM_DuelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
