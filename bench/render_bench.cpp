#include <benchmark/benchmark.h>

#include "bench/bench_world.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/content_locator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/button.h"
#include "engine/window/window.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/scenes/game_launcher.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;
using GameState = Zarvo::Managers::GameManager::State;

// The game in a hidden 540 by 960 window on SDL's offscreen driver with the software renderer,
// played into its first level as a player would (the play button pressed), then made a full board:
// every group of the first map open, every row multiplier bought, a gear of levels 1 to 8 on each
// of its 40 grid slots, a million and a quarter coins in the HUD, and run until it all turns.
// Without a window the renderer keeps its null device, sized as the window would be.
class RenderedBoard {
 public:
  explicit RenderedBoard(bool _window = true) : m_DataDir(Zarvo::Bench::MakeDataDir("render-bench")),
        m_World(Zarvo::Bench::Settings(m_DataDir)) {
    Engine::Log::SetStderrLevel(Engine::Log::Level::Error);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    if (_window) {
      Engine::Window::Settings window;
      window.m_Software = true;
      window.m_VSync = false;
      window.m_Hidden = true;
      m_Window = Engine::Window::Open(m_World, window, error);
      if (!m_Window) {
        m_Error = "no offscreen window: " + error;
        return;
      }
    } else {
      Engine::Renderer::Of(m_World).SetDevice(std::make_unique<Engine::NullRenderDevice>(glm::ivec2(540, 960)));
    }
    if (!Zarvo::Game::SetUpGame(m_World, Zarvo::Game::LaunchOptions{}, error)) {
      m_Error = error;
      return;
    }
    for (int frame = 0; frame < 1200 && State() != GameState::Playing; ++frame) {
      if (State() == GameState::WaitingPlayerAct) Engine::UI::Button::PressByName(m_World, "PlayBtn");
      m_World.Step(kFrame);
    }
    const auto* controller = Zarvo::Game::MapController::Find();
    Zarvo::Game::Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
    if (State() != GameState::Playing || map == nullptr) {
      m_Error = "the game did not reach its first level";
      return;
    }
    Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 1'250'000;
    Zarvo::Game::Grid& grid = *map->m_Grid.Get();
    for (const auto& group : grid.m_GroupUnLockers) {
      group->SetState(Zarvo::Game::GroupUnLocker::State::Hide);
      group->UnlockAll();
    }
    for (const auto& line : grid.m_LineMultipliers) line->SetState(Zarvo::Game::GridLineMultiplier::State::Unlocked);
    int i = 0;
    for (const auto& slot : grid.m_Slots) {
      if (slot->m_PlacedGear) continue;
      const auto* gear = Zarvo::Game::GearPacks::TemplateAt(map->m_GearPackList.get(), i++ % 8);
      slot->SetState(Zarvo::Game::BaseGridSlot::State::Unlocked);
      slot->CreateAndPlace(gear->GetId());
    }
    for (int frame = 0; frame < 60 * 10; ++frame) m_World.Step(kFrame);
    m_Ready = true;
  }
  ~RenderedBoard() {
    m_Window.reset();  // the window's device leaves the renderer before the world goes
    std::error_code ec;
    std::filesystem::remove_all(m_DataDir, ec);
  }
  RenderedBoard(const RenderedBoard&) = delete;
  RenderedBoard& operator=(const RenderedBoard&) = delete;

  const std::string& Error() const { return m_Error; }
  bool IsReady() const { return m_Ready; }
  Engine::World& World() { return m_World; }
  Engine::Window& Window() { return *m_Window; }
  Engine::Renderer& Renderer() { return Engine::Renderer::Of(m_World); }

 private:
  static GameState State() {
    const auto* game = Zarvo::Managers::GameManager::Instance();
    return game != nullptr ? game->m_State : GameState::Initializing;
  }

  std::filesystem::path m_DataDir;
  Engine::World m_World;
  std::unique_ptr<Engine::Window> m_Window;
  std::string m_Error;
  bool m_Ready = false;
};

// The pixels the rasteriser visits, in canvas areas: every pixel of each triangle's bounding box
// (which is how a software rasteriser walks it) and of each rectangle.
double BoxCoverage(const Engine::Painter& _painter, glm::vec2 _canvas) {
  const auto& v = _painter.Vertices();
  const auto& i = _painter.Indices();
  double area = 0.0;
  for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
    glm::vec2 lo = v[static_cast<std::size_t>(i[k])].m_Position;
    glm::vec2 hi = lo;
    for (std::size_t j = 1; j < 3; ++j) {
      lo = glm::min(lo, v[static_cast<std::size_t>(i[k + j])].m_Position);
      hi = glm::max(hi, v[static_cast<std::size_t>(i[k + j])].m_Position);
    }
    lo = glm::clamp(lo, glm::vec2(0.0F), _canvas);
    hi = glm::clamp(hi, glm::vec2(0.0F), _canvas);
    area += static_cast<double>((hi.x - lo.x) * (hi.y - lo.y));
  }
  for (const Engine::RectFill& rect : _painter.Rects()) {
    const glm::vec2 lo = glm::clamp(rect.m_Min, glm::vec2(0.0F), _canvas);
    const glm::vec2 hi = glm::clamp(rect.m_Max, glm::vec2(0.0F), _canvas);
    area += static_cast<double>(glm::max(hi.x - lo.x, 0.0F) * glm::max(hi.y - lo.y, 0.0F));
  }
  return area / static_cast<double>(_canvas.x * _canvas.y);
}

void Count(benchmark::State& _state, const Engine::Painter& _painter) {
  _state.counters["boxes_per_canvas"] = BoxCoverage(_painter, {540.0F, 960.0F});
  _state.counters["triangles"] = static_cast<double>(_painter.TriangleCount());
  _state.counters["batches"] = static_cast<double>(_painter.Commands().size());
  _state.counters["texts"] = static_cast<double>(_painter.Texts().size());
}

// One frame's picture as the window draws it: the draw list sorted, every shape and text of the
// world and of the interface built into triangle batches, and the batches rasterised by SDL's
// software renderer into the window's canvas (the device flushes them at the frame's end). The
// game stands still between these frames, so the device copies in its kept picture of all of it.
void BM_RenderFullBoardWithHud(benchmark::State& _state) {
  RenderedBoard board;
  if (!board.IsReady()) {
    _state.SkipWithError(board.Error().c_str());
    return;
  }
  for (auto _ : _state) board.Renderer().RenderFrame();
  Count(_state, board.Renderer().GetPainter());
}
BENCHMARK(BM_RenderFullBoardWithHud)->Unit(benchmark::kMillisecond);

// As the window draws the board while it plays: the game advances a frame (not timed) between
// pictures, so the gears turn and the coins count, and only the board under them stays still.
// With the argument 0 the device draws every frame whole, without its kept picture of that part.
void BM_RenderTurningBoardWithHud(benchmark::State& _state) {
  RenderedBoard board;
  if (!board.IsReady()) {
    _state.SkipWithError(board.Error().c_str());
    return;
  }
  board.Window().GetDevice().SetKeepsStillPicture(_state.range(0) != 0);
  Engine::Renderer& renderer = board.Renderer();
  renderer.SetEnabled(false);
  double stillShapes = 0.0;
  for (auto _ : _state) {
    _state.PauseTiming();
    board.World().Step(kFrame);
    _state.ResumeTiming();
    renderer.RenderFrame();
    stillShapes += static_cast<double>(board.Window().GetDevice().StillShapesLastFrame());
  }
  Count(_state, renderer.GetPainter());
  _state.counters["still_shapes"] = stillShapes / static_cast<double>(std::max<benchmark::IterationCount>(_state.iterations(), 1));
}
BENCHMARK(BM_RenderTurningBoardWithHud)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Where the time goes, part one: building the batches alone, for a device that draws nothing.
void BM_BuildFullBoardWithHud(benchmark::State& _state) {
  RenderedBoard board(false);
  if (!board.IsReady()) {
    _state.SkipWithError(board.Error().c_str());
    return;
  }
  for (auto _ : _state) board.Renderer().RenderFrame();
  Count(_state, board.Renderer().GetPainter());
}
BENCHMARK(BM_BuildFullBoardWithHud)->Unit(benchmark::kMillisecond);

// Part two: the rasterisation of a frame's batches, built once and submitted again, all of it
// (the device keeps no picture of an unchanged part here).
void BM_RasteriseFullBoardWithHud(benchmark::State& _state) {
  RenderedBoard board;
  if (!board.IsReady()) {
    _state.SkipWithError(board.Error().c_str());
    return;
  }
  board.Renderer().RenderFrame();
  const Engine::Painter& painter = board.Renderer().GetPainter();
  Engine::SdlRenderDevice& device = board.Window().GetDevice();
  device.SetKeepsStillPicture(false);
  for (auto _ : _state) {
    device.BeginFrame({0.11F, 0.11F, 0.11F, 1.0F});
    device.Draw(painter);
    device.EndFrame();
  }
  Count(_state, painter);
}
BENCHMARK(BM_RasteriseFullBoardWithHud)->Unit(benchmark::kMillisecond);

// Not part of the frame's rendering: handing the finished canvas to the window system (with the
// offscreen driver, a copy of the window surface).
void BM_PresentWindow(benchmark::State& _state) {
  RenderedBoard board;
  if (!board.IsReady()) {
    _state.SkipWithError(board.Error().c_str());
    return;
  }
  for (auto _ : _state) board.Window().Present();
}
BENCHMARK(BM_PresentWindow)->Unit(benchmark::kMillisecond);

}  // namespace
