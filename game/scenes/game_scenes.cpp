/*
 * Registers the game's asset types and hooks scene names up to the functions that fill them. Each
 * builder creates objects on the scene it is handed and wires them through pointers, so a
 * manager's fields are set right after its component is added. The boot builder sets up the
 * long-lived managers, cameras and ads objects, while one shared builder serves each level name.
 * Those names come from LevelNames, which both the registration and the list of playable scenes
 * read, so the two agree as long as the remote order and the level folder stay the same.
 */
#include "game/scenes/game_scenes.h"

#include <set>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/render/post_process_volume.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/asset_types.h"
#include "game/core/event_manager.h"
#include "game/data/asset_types.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/debug/debug_options.h"
#include "game/economy/ads_setup.h"
#include "game/economy/offline_earning_setup.h"
#include "game/flow/flow_asset_types.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/performance_manager.h"
#include "game/flow/scene_names.h"
#include "game/flow/tutorial_manager.h"
#include "game/scenes/curve_board_builder.h"
#include "game/scenes/duel_arena_builder.h"
#include "game/scenes/gear_board_builder.h"
#include "game/scenes/loader.h"
#include "game/scenes/runner_level_builder.h"
#include "game/scenes/shape_board_builder.h"
#include "game/scenes/ui_scene_builder.h"
#include "game/ui/ui_asset_types.h"

namespace Zarvo::Game {

void RegisterGameAssetTypes() {
  Core::RegisterAssetTypes();
  Data::RegisterAssetTypes();
  LevelLoop::RegisterAssetTypes();
  Economy::RegisterAssetTypes();
  UI::RegisterAssetTypes();
}

namespace {

void BuildBootScene(Engine::Scene& _scene) {
  // Before the game manager loads the save, which tells a new game from a player's by them.
  if (auto* save = Data::PlayerData::Instance()) save->m_NewGameGears = GearBoardBuilder::StartGears(_scene.GetWorld().GetAssets());
  _scene.CreateObject("EventManager").AddComponent<Managers::EventManager>();
  auto& game = _scene.CreateObject("GameManager").AddComponent<Managers::GameManager>();
  game.m_MainCam = &_scene.CreateObject("Main Camera").AddComponent<Engine::Camera>(Engine::Camera::Kind::World);
  game.m_UICamera = &_scene.CreateObject("UI Camera").AddComponent<Engine::Camera>(Engine::Camera::Kind::Interface);
  game.m_Volume = &_scene.CreateObject("Post Processing").AddComponent<Engine::PostProcessVolume>();
  _scene.CreateObject("IncrementalManager").AddComponent<IncrementalIdle::IncrementalManager>();
  auto& performance = _scene.CreateObject("PerformanceManager").AddComponent<Managers::PerformanceManager>();
  auto& fps = _scene.CreateObject("FPSCounter");
  // This object and the debug console start inactive; the performance manager holds a pointer to
  // each and so can switch them on.
  fps.SetActive(false);
  performance.m_FPSCounter = &fps;
  auto& console = _scene.CreateObject("DebugConsole");
  console.SetActive(false);
  performance.m_DebugConsole = &console;
  performance.m_StartDebugOptions = &Game::DebugOptions::Register;
  _scene.CreateObject("TutorialManager").AddComponent<Managers::TutorialManager>();
  Economy::BuildAdObjects(_scene);
  Economy::BuildOfflineEarning(_scene);
}

void BuildUIScene(Engine::Scene& _scene) { BuildInterfaceScene(_scene); }

void BuildLoaderScene(Engine::Scene& _scene) { _scene.CreateObject("Loader").AddComponent<Loader>(); }

// The builder is not told which level it builds: two level names give the same objects, and what
// sets them apart has to come from elsewhere.
void BuildLevelScene(Engine::Scene& _scene) {
  auto& root = _scene.CreateObject("Level");
  auto& manager = root.CreateChild("LevelManager").AddComponent<Managers::LevelManager>();
  auto& mapController = root.CreateChild("MapController");
  manager.m_MapControllerObject = &mapController;
  auto& duel = root.CreateChild("DuelController");
  // The level starts on the gear board: the duel is off while the map controller stays on.
  duel.SetActive(false);
  manager.m_DuelControllerObject = &duel;
  GearBoardBuilder::BuildLevelBoard(root, mapController);
  DuelArenaBuilder::BuildLevelDuel(duel);
}

// Level names come from the authored level order and from content/levels/*.json.
std::set<std::string> LevelNames(Engine::World& _world) {
  // A set, so a level both in the authored order and in the folder is registered once; it also
  // sorts the names.
  std::set<std::string> names;
  if (const auto* remote = Data::RemoteVariables::Instance())
    for (const auto& name : remote->m_LevelOrderData.m_LevelList) names.insert(name);
  // With the error code, a missing or unreadable folder ends the loop instead of throwing, and the
  // names from the remote order still count.
  std::error_code ec;
  const auto dir = _world.GetSettings().m_ContentDir / "levels";
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::end(it); it.increment(ec))
    if (it->path().extension() == ".json") names.insert(it->path().stem().string());
  return names;
}

}  // namespace

void RegisterGameScenes(Engine::World& _world) {
  Engine::SceneManager& scenes = _world.GetScenes();
  scenes.Register(SceneNames::Boot, BuildBootScene);
  scenes.Register(SceneNames::UI, BuildUIScene);
  scenes.Register(SceneNames::Loader, BuildLoaderScene);
  // The folder is read at this moment, so a level file added later has no scene until this runs
  // again.
  for (const std::string& name : LevelNames(_world)) scenes.Register(name, BuildLevelScene);
  // Registered but left out of PlayableSceneNames, so the line listing the scenes does not offer
  // it.
  scenes.Register("TestLevelScene", BuildLevelScene);
  scenes.Register(RunnerLevelBuilder::kSceneName, RunnerLevelBuilder::Build);
  scenes.Register(CurveBoardBuilder::kSceneName, CurveBoardBuilder::Build);
  scenes.Register(ShapeBoardBuilder::kSceneName, ShapeBoardBuilder::Build);
}

std::string PlayableSceneNames(Engine::World& _world) {
  std::string text;
  // The comma after the last level is never left dangling, as the runner scene's name follows:
  // levels "A" and "B" give "A, B, " and then the three fixed names.
  for (const std::string& name : LevelNames(_world)) text += name + ", ";
  return text + RunnerLevelBuilder::kSceneName + ", " + CurveBoardBuilder::kSceneName + ", " +
         ShapeBoardBuilder::kSceneName;
}

}  // namespace Zarvo::Game
