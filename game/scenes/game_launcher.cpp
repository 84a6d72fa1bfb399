#include "game/scenes/game_launcher.h"

#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/content_locator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/asset_types.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/economy/ads_setup.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_names.h"

namespace Zarvo::Game {

bool SetUpGame(Engine::World& _world, const LaunchOptions& _options, std::string& _error) {
  RegisterGameAssetTypes();
  Data::InstallLocalServices(_world, _options.m_RemoteConfig);
  if (const auto* publisher = Data::LocalPublisher::Find(); publisher && !publisher->GetRemoteConfigError().empty()) {
    _error = publisher->GetRemoteConfigError();
    if (!_options.m_RemoteConfig.empty()) return false;
    Engine::Log::Warning("Remote configuration ignored: " + _error);
    _error.clear();
  }
  if (!Economy::InstallAdNetwork(_world, _options.m_Ads, _error)) return false;
  RegisterGameScenes(_world);
  Engine::SceneManager& scenes = _world.GetScenes();
  if (!_options.m_Scene.empty() && !scenes.IsRegistered(_options.m_Scene)) {
    _error = "no scene named \"" + _options.m_Scene + "\"";
    return false;
  }
  scenes.LoadNow(SceneNames::Boot);
  if (!_options.m_Scene.empty()) {
    // Opened as an editor would: boot, interface, then the level, which becomes the debug scene.
    scenes.LoadNow(SceneNames::UI);
    scenes.LoadNow(_options.m_Scene);
  }
  return true;
}

int Launch(const LaunchOptions& _options, const char* _executable) {
  std::string error;
  const auto content = Engine::FindContentDir(_executable ? _executable : "", _options.m_ContentDir, error);
  if (!content) {
    std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(_options.m_DataDir, ec);
  if (ec || !std::filesystem::is_directory(_options.m_DataDir, ec)) {
    std::fprintf(stderr, "zarvo-gears: cannot use the data folder %s\n", _options.m_DataDir.c_str());
    return 2;
  }
  Engine::Log::OpenFileSink(_options.m_DataDir / "zarvo-gears.log");
  if (_options.m_Seed) Engine::Random::Seed(*_options.m_Seed);

  Engine::World::Settings settings;
  settings.m_ContentDir = *content;
  settings.m_DataDir = _options.m_DataDir;
  int status = 0;
  {
    Engine::World world(settings);
    if (!SetUpGame(world, _options, error)) {
      std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
      status = 2;
    } else {
      Engine::Application app(world, Engine::Application::FixedClock(_options.m_FrameDelta));
      app.Run({_options.m_Frames, _options.m_Seconds});
    }
  }
  Engine::Log::CloseFileSink();
  return status;
}

}  // namespace Zarvo::Game
