#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_world.h"
#include "tests/support/eager_player.h"
#include "tests/support/full_board.h"

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/core/content_locator.h"
#include "engine/core/log.h"
#include "engine/core/scene_query.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/core/game_events.h"
#include "game/core/level_loop_state_db.h"
#include "game/flow/actions/action_wait_player_act.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/grid.h"
#include "game/scenes/game_launcher.h"
#include "game/ui/tutorial_controller.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;

// The game booted headless into its first level, with every group of the first map open and a
// gear on each of its 40 grid slots, run until the whole serpentine turns with the starter.
class FullBoard {
 public:
  explicit FullBoard(bool _drawn) : m_DataDir(Zarvo::Bench::MakeDataDir("board-bench")),
        m_World(Zarvo::Bench::Settings(m_DataDir)) {
    Engine::Log::SetStderrLevel(Engine::Log::Level::Error);
    std::string error;
    // As a headless run does: nobody hears, so no audio device (its thread would share the mixer's
    // lock with every sound the frame asks about).
    Engine::AudioService::InstallSilent(m_World);
    m_Ready = Zarvo::Game::SetUpGame(m_World, Zarvo::Game::LaunchOptions{}, error);
    Zarvo::Testing::JoinEagerPlayer();
    // As a headless run does: nobody looks, so no pictures are built.
    Engine::Renderer::Of(m_World).SetEnabled(_drawn);
    for (int frame = 0; frame < 600 && m_Ready && !Zarvo::Bench::GamePlaying(); ++frame) m_World.Step(kFrame);
    m_Grid = m_Ready && Zarvo::Bench::GamePlaying() ? Zarvo::Testing::FillActiveBoard() : nullptr;
    m_Ready = m_Grid != nullptr;
    if (!m_Ready) return;
    for (int frame = 0; frame < 60 * 30; ++frame) m_World.Step(kFrame);
  }
  ~FullBoard() {
    std::error_code ec;
    std::filesystem::remove_all(m_DataDir, ec);
  }

  bool IsReady() const { return m_Ready; }
  int Turning() const {
    int turning = 0;
    for (const auto& gear : m_Grid->m_Gears) turning += gear->m_isRotating ? 1 : 0;
    return turning;
  }
  Engine::World& World() { return m_World; }

 private:

  std::filesystem::path m_DataDir;
  Engine::World m_World;
  Zarvo::Game::Grid* m_Grid = nullptr;
  bool m_Ready = false;
};

// One frame of the game on a full default board at 60 frames a second: 40 gears turning, casting
// their contact rays and paying, the starter casting its rays at 50 physics steps a second. The
// whole headless game runs (interface, ads, level loop); with the argument 1 the frame's picture is
// also built.
void BM_FullBoardFrame(benchmark::State& _state) {
  FullBoard board(_state.range(0) != 0);
  if (!board.IsReady()) {
    _state.SkipWithError("the game did not reach its first level");
    return;
  }
  int turning = 0;
  int frames = 0;
  const std::uint64_t allocationsBefore = Zarvo::Bench::AllocationCount();
  for (auto _ : _state) {
    board.World().Step(kFrame);
    turning += board.Turning();
    ++frames;
  }
  _state.counters["turning_gears"] = static_cast<double>(turning) / static_cast<double>(frames);
  _state.counters["allocations_per_frame"] =
      static_cast<double>(Zarvo::Bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_FullBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An hour of play on the full board at 60 frames a second, headless, in one process: the boot and
// the board filled, then 216,000 frames. Timed as a whole process against the bare loop over as
// many frames (BM_CoreWorkload_BareLoop/iterations:216000), each run alone with --benchmark_filter.
void BM_FullBoardHour(benchmark::State& _state) {
  constexpr int kHourFrames = 60 * 60 * 60;
  FullBoard board(false);
  if (!board.IsReady()) {
    _state.SkipWithError("the game did not reach its first level");
    return;
  }
  for (auto _ : _state)
    for (int frame = 0; frame < kHourFrames; ++frame) board.World().Step(kFrame);
  _state.counters["turning_gears"] = static_cast<double>(board.Turning());
}
BENCHMARK(BM_FullBoardHour)->Iterations(1)->Unit(benchmark::kSecond);

// A tutorial step that leaves only the GEAR card touchable, started and finished on the full board:
// the walk over every active object of the loaded scenes, blocking, then restoring. A frame runs
// between two (untimed), as in play: the physics world takes the colliders' changes at its step.
void BM_TutorialStepOnAFullBoard(benchmark::State& _state) {
  FullBoard board(false);
  if (!board.IsReady()) {
    _state.SkipWithError("the game did not reach its first level");
    return;
  }
  auto& tutorial = board.World().CreateObject("BenchTutorial").AddComponent<Zarvo::UI::TutorialController>();
  tutorial.m_TouchLayers = Zarvo::Game::BoardLayers::InteractionMask(board.World());
  Zarvo::UI::TutorialController::Tutorial step;
  step.m_ActiveObjects = {"AddBtn"};
  std::size_t blocked = 0;
  for (auto _ : _state) {
    step.Start(tutorial);
    blocked = tutorial.m_DeactivedObjects.size();
    step.Finish(tutorial);
    _state.PauseTiming();
    board.World().Step(kFrame);
    _state.ResumeTiming();
  }
  _state.counters["blocked"] = static_cast<double>(blocked);
  _state.counters["objects"] = static_cast<double>(Engine::SceneQuery::ActiveObjects(board.World()).size());
}
BENCHMARK(BM_TutorialStepOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
