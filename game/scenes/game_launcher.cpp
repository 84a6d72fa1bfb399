#include "game/scenes/game_launcher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/audio/audio_service.h"
#include "engine/core/application.h"
#include "engine/core/content_locator.h"
#include "engine/core/log.h"
#include "engine/core/quit_signal.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script_player.h"
#include "engine/input/key_command.h"
#include "engine/input/option_command.h"
#include "engine/input/press_command.h"
#include "engine/input/type_command.h"
#include "engine/io/browser_storage.h"
#include "engine/io/folder_lock.h"
#include "engine/render/renderer.h"
#include "engine/window/window_app.h"
#include "game/core/asset_types.h"
#include "game/core/singleton_asset.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/data/player_data.h"
#include "game/economy/ads_setup.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_names.h"
#include "game/scenes/content_check.h"
#include "game/scenes/content_reload.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/run_recording.h"

namespace Zarvo::Game {

void LoadBootScenes(Engine::World& _world, const std::string& _scene) {
  Engine::SceneManager& scenes = _world.GetScenes();
  scenes.LoadNow(SceneNames::Boot);
  if (!_scene.empty()) {
    // Opened as an editor would: boot, interface, then the level, which becomes the debug scene.
    scenes.LoadNow(SceneNames::UI);
    scenes.LoadNow(_scene);
    if (auto* game = Managers::GameManager::Instance()) game->m_DebugSceneAsked = true;
  }
}

bool SetUpGame(Engine::World& _world, const LaunchOptions& _options, std::string& _error) {
  // A file that does not parse would leave its part of the game at defaults, or the screen black.
  if (const auto unreadable = UnreadableContentFiles(_world.GetSettings().m_ContentDir); !unreadable.empty()) {
    _error = unreadable.front();
    if (unreadable.size() > 1) _error += " (and " + std::to_string(unreadable.size() - 1) + " more files)";
    return false;
  }
  RegisterGameAssetTypes();
  if (_options.m_Now) Engine::WallClock::Of(_world).Set(*_options.m_Now);
  Data::InstallLocalServices(_world, _options.m_RemoteConfig);
  if (const auto* publisher = Data::LocalPublisher::Find(); publisher && !publisher->GetRemoteConfigError().empty()) {
    if (!_options.m_RemoteConfig.empty()) {
      _error = "--remote-config: " + publisher->GetRemoteConfigError();
      return false;
    }
  }
  if (!Economy::InstallAdNetwork(_world, _options.m_Ads, _error)) {
    _error = "--ads: " + _error;
    return false;
  }
  RegisterGameScenes(_world);
  Engine::SceneManager& scenes = _world.GetScenes();
  if (!_options.m_Scene.empty() && !scenes.IsRegistered(_options.m_Scene)) {
    _error = "--scene: no scene named \"" + _options.m_Scene + "\" (there are " + PlayableSceneNames(_world) + ")";
    return false;
  }
  if (!_options.m_Input.empty()) {
    auto player = std::make_unique<Engine::InputScriptPlayer>();
    Engine::AddPressCommand(*player, _world);
    Engine::AddTypeCommand(*player, _world);
    Engine::AddKeyCommand(*player, _world);
    Engine::AddOptionCommands(*player, _world);
    if (!player->LoadFile(_options.m_Input)) {
      if (!player->Refusal().empty()) {
        _error = "--input: " + player->Refusal();
      } else {
        const auto& bad = player->BadLines();
        _error = "--input: " + bad.front();
        if (bad.size() > 1) _error += " (and " + std::to_string(bad.size() - 1) + " more bad lines, in the log)";
      }
      return false;
    }
    Engine::GestureInput::Of(_world).AddSource(std::move(player));
  }
  LoadBootScenes(_world, _options.m_Scene);
  // A designer's window watches the content for changes; every run reloads on F5 in debug mode.
  ContentReload::Install(_world, _options.m_Scene, _options.m_WatchContent);
  if (_options.m_OnSetUp) _options.m_OnSetUp(_world);
  return true;
}

namespace {

bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && *driver != '\0') return true;  // the caller chose one
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The headless flags to suggest, with the script that plays the tutorial (a run that quits inside
// it starts the new game over) named by a path that works from any folder (the docs beside the
// content, when they are there).
std::string HeadlessHint(const std::filesystem::path& _content) {
  std::error_code ec;
  const auto script = std::filesystem::weakly_canonical(_content / ".." / "docs" / "follow-the-hand.txt", ec);
  std::string hint = "--headless --seconds 60";
  if (!ec && std::filesystem::is_regular_file(script, ec)) hint += " --input " + script.string();
  return hint;
}

// The window, or a hidden offscreen one for a screenshot; 2 with one line when it cannot open.
// _finish ends the run in the browser, where the loop belongs to the page and this never returns.
int RunWindowed(Engine::World& _world, const LaunchOptions& _options, const std::function<void(int)>& _finish) noexcept {
  const bool picture = !_options.m_Screenshot.empty();
  if (picture && !HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string hint = HeadlessHint(_world.GetSettings().m_ContentDir);
  if (!picture && !HasDisplay()) {
    std::fprintf(stderr,
                 "zarvo-gears: no display to open a window on; try %s, or --screenshot out.png --at-frame 120\n",
                 hint.c_str());
    return 2;
  }
  Engine::Window::Settings settings;
  settings.m_Software = picture;
  settings.m_Hidden = picture;
  std::string error;
  auto window = Engine::Window::Open(_world, settings, error);
  if (!window) {
    std::fprintf(stderr, "zarvo-gears: cannot open a window (%s); try %s\n", error.c_str(), hint.c_str());
    return 2;
  }
  if (!picture) Engine::AudioService::Of(_world);  // the sound device opens with the window
  Engine::WindowApp::Options options;
  options.m_Budget = {_options.m_Frames, _options.m_Seconds};
  if (picture || _options.m_Headless) options.m_FixedDelta = _options.m_FrameDelta;
  options.m_Screenshot = _options.m_Screenshot;
  options.m_ScreenshotFrame = _options.m_AtFrame;
  auto report = [&error](int _status) {
    if (_status != 0) std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
    return _status;
  };
  options.m_Finish = [&report, &_finish](int _status) { _finish(report(_status)); };
  Engine::WindowApp app(_world, *window);
  return report(app.Run(options, error));
}

// The recording to write and the one to play, set up before the world; false with a one-line error.
bool PrepareRecordAndReplay(LaunchOptions& _options, RunRecording& _recording,
                            std::unique_ptr<Engine::InputRecorder>& _recorder, std::string& _error) {
  if (!_options.m_Replay.empty()) {
    if (!_options.m_Input.empty()) {
      _error = "--replay: plays its own script; give it without --input";
      return false;
    }
    auto replayed = RunRecording::Read(_options.m_Replay, _error);
    if (!replayed) {
      _error = "--replay: " + _error;
      return false;
    }
    if (!PrepareReplay(_options, *replayed, _error)) return false;
    _recording = *replayed;
  }
  if (_options.m_Record.empty()) return true;
  std::error_code ec;
  if (!_options.m_Input.empty() && std::filesystem::equivalent(_options.m_Input, _options.m_Record, ec)) {
    _error = "--record: " + _options.m_Record.string() + " is the script being played; record into another file";
    return false;
  }
  RunRecording made;
  if (!PrepareRecording(_options, made, _error)) return false;
  _recorder = Engine::InputRecorder::Open(_options.m_Record, made.HeaderLines(), _error);
  if (!_recorder) {
    _error = "--record: " + _error;
    return false;
  }
  return true;
}

// The digest of the save a recorded or replayed run ends with, checked against the recording and
// --expect-save; false (after one line) when it is not the expected one.
bool CheckRunEnd(const LaunchOptions& _options, const RunRecording& _replayed) {
  if (_options.m_Record.empty() && _options.m_Replay.empty() && _options.m_ExpectSave.empty()) return true;
  const std::string digest = SaveDigest(_options.m_DataDir);
  if (_options.m_PrintSummary) {
    std::printf("zarvo-gears: save digest %s\n", digest.c_str());
    std::fflush(stdout);
  }
  bool same = true;
  if (_options.m_CheckReplayEnd && digest != _replayed.m_EndSave) {
    std::fprintf(stderr, "zarvo-gears: --replay: the save differs from the recorded run's (digest %s, recorded %s)\n",
                 digest.c_str(), _replayed.m_EndSave.c_str());
    same = false;
  }
  if (!_options.m_ExpectSave.empty()) {
    const std::string expected = FileDigest(_options.m_ExpectSave);
    if (expected == "none") {
      std::fprintf(stderr, "zarvo-gears: --expect-save: cannot read %s\n", _options.m_ExpectSave.c_str());
      same = false;
    } else if (digest != expected) {
      std::fprintf(stderr, "zarvo-gears: --expect-save: the save differs from %s (digest %s, expected %s)\n",
                   _options.m_ExpectSave.c_str(), digest.c_str(), expected.c_str());
      same = false;
    }
  }
  return same;
}

}  // namespace

std::string RunSummary(double _gameSeconds, const Data::PlayerData* _save, bool& _saved) {
  _saved = true;
  char line[256];
  if (_save == nullptr || !_save->IsLoaded()) {
    std::snprintf(line, sizeof line,
                  "zarvo-gears: %.1f s of game time; stopped before the save was loaded: nothing was loaded or saved",
                  _gameSeconds);
    return line;
  }
  const int length = std::snprintf(line, sizeof line, "zarvo-gears: %.1f s of game time, level %lld, %lld coins",
                                   _gameSeconds, static_cast<long long>(_save->m_Data.m_CurrentLevelIndex) + 1,
                                   static_cast<long long>(_save->m_Data.m_Currencies.m_Coin.m_Value));
  std::string summary(line, static_cast<std::size_t>(std::max(length, 0)));
  if (_save->LastSaveFailed()) {
    _saved = false;
    std::snprintf(line, sizeof line,
                  "; NOT SAVED: the last save, at %.1f s, failed (see the log), so the save file holds an earlier game",
                  _save->LastFailedSaveTime());
    summary += line;
  }
  return summary;
}

int Launch(const LaunchOptions& _options, const char* _executable) noexcept {
  std::string error;
  const auto content = Engine::FindContentDir(_executable ? _executable : "", _options.m_ContentDir, error);
  if (!content) {
    std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
    return 2;
  }
  std::error_code ec;
  // Without its settings assets the game would start, show nothing and end as a good run.
  if (!std::filesystem::is_directory(*content / Core::Utilities::kSettingsDir, ec)) {
    std::fprintf(
        stderr,
        "zarvo-gears: %s%s holds no game content (no %s folder); pass the game's content folder to --content-dir\n",
        _options.m_ContentDir.empty() ? "" : "--content-dir: ", content->c_str(), Core::Utilities::kSettingsDir);
    return 2;
  }
  std::filesystem::create_directories(_options.m_DataDir, ec);
  if (ec || !std::filesystem::is_directory(_options.m_DataDir, ec)) {
    std::fprintf(stderr, "zarvo-gears: cannot use the data folder %s\n", _options.m_DataDir.c_str());
    return 2;
  }
  // Two instances on one folder would write the same save; the second one stops here, before it
  // touches any file of the folder.
  const std::unique_ptr<Engine::IO::FolderLock> lock = Engine::IO::FolderLock::Acquire(_options.m_DataDir, error);
  if (!lock) {
    std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
    return 2;
  }
  if (!error.empty()) std::fprintf(stderr, "zarvo-gears: warning: %s\n", error.c_str());
  error.clear();
  const bool windowed = !_options.m_Headless || !_options.m_Screenshot.empty();
  // A run without a window makes no sound either: no device, no audio thread to wait for at the quit.
  const bool silent = !windowed || !_options.m_Screenshot.empty();
  if (silent) setenv("SDL_AUDIODRIVER", "dummy", 0);
  LaunchOptions options = _options;
  RunRecording recording;
  std::unique_ptr<Engine::InputRecorder> recorder;
  if (!PrepareRecordAndReplay(options, recording, recorder, error)) {
    std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
    return 2;
  }
  Engine::Log::OpenFileSink(_options.m_DataDir / "zarvo-gears.log");
  Engine::Log::SetStderrLevel(_options.m_Verbose ? Engine::Log::Level::Info : Engine::Log::Level::Warning);
  Engine::QuitSignal::Install();
  if (options.m_Seed) Engine::Random::Seed(*options.m_Seed);
  Engine::Log::Info("Content from " + content->string() + ", data in " + _options.m_DataDir.string());

  // A recorded run or a replay does not change with the content under it.
  options.m_WatchContent = windowed && options.m_Screenshot.empty() && !recorder && options.m_Replay.empty();
  Engine::World::Settings settings;
  settings.m_ContentDir = *content;
  settings.m_DataDir = _options.m_DataDir;
  int status = 0;
  {
    Engine::World world(settings);
    // What every run does after its last frame: the recording's end, the summary, the end checks.
    auto finish = [&](int _status) {
      if (recorder) {
        recorder->Detach();
        recorder->WriteComment(RunRecording::EndLine(recorder->Steps(), SaveDigest(options.m_DataDir)));
      }
      if (_status == 0) {
        // One line at the end of a run: how long it played and where the player stands.
        bool saved = true;
        const std::string summary = RunSummary(world.GetTime().GameTime(), Data::PlayerData::Instance(), saved);
        if (_options.m_PrintSummary) {
          std::printf("%s\n", summary.c_str());
          std::fflush(stdout);
        }
        if (!saved) _status = 1;
        if (_status == 0 && !CheckRunEnd(options, recording)) _status = 1;
      }
      return _status;
    };
    if (silent) Engine::AudioService::InstallSilent(world);
    if (!SetUpGame(world, options, error)) {
      std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
      status = 2;
    } else if (windowed) {
      if (recorder) recorder->Attach(world);
      // In the browser the run ends in this callback; the log goes to the page's storage with it.
      status = RunWindowed(world, options, [&finish](int _status) {
        finish(_status);
        Engine::Log::CloseFileSink();
        Engine::IO::PersistBrowserStorage();
      });
    } else {
      if (recorder) recorder->Attach(world);
      Engine::Renderer::Of(world).SetEnabled(false);  // nobody looks: build no pictures
      Engine::Application app(world, Engine::Application::FixedClock(_options.m_FrameDelta));
      // Without a limit nobody waits for the end: play at real time (and save once a period, not
      // a period's worth of saves a second).
      app.SetPaced(options.m_Frames < 0 && options.m_Seconds < 0.0);
      app.Run({options.m_Frames, options.m_Seconds});
    }
    status = finish(status);
  }
  Engine::Log::CloseFileSink();
  return status;
}

}  // namespace Zarvo::Game
