/*
 * Watches for a reason to reload and rebuilds the game when there is one. The input step only
 * raises a request, by key or by a changed stamp of the files, and the end-of-frame step takes it
 * and does the work, so scenes are not replaced in the middle of a frame. The stamp is the shared
 * state: the watch compares against it, and a finished reload renews it.
 */
#include "game/scenes/content_reload.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/keyboard_input.h"
#include "game/data/local_publisher.h"
#include "game/flow/game_manager.h"
#include "game/scenes/content_check.h"
#include "game/scenes/game_launcher.h"
#include "game/scenes/game_scenes.h"

namespace Zarvo::Game {

// One instance per world: a second call returns the first one and ignores its own scene and watch
// arguments.
ContentReload& ContentReload::Install(Engine::World& _world, const std::string& _scene, bool _watch) {
  if (auto* found = _world.GetService<ContentReload>()) return *found;
  return _world.AddService<ContentReload>(_scene, _watch);
}

ContentReload* ContentReload::Find(Engine::World& _world) { return _world.GetService<ContentReload>(); }

// The count catches what the newest time misses: deleting an old file leaves the time as it was
// but turns "/12" into "/11".
std::string ContentReload::Stamp(Engine::World& _world) const {
  long long newest = std::numeric_limits<long long>::min();  // nanoseconds since the epoch
  std::size_t count = 0;
  const auto look = [&](const std::filesystem::path& _file) {
    // stat() rather than std::filesystem::last_write_time, which the browser build's C++ library
    // gets wrong (it reads past its arguments).
    struct stat info {};
    // A file that cannot be looked at adds neither to the count nor to the time.
    if (::stat(_file.c_str(), &info) != 0) return;
    ++count;
    newest = std::max(newest, static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec);
  };
  std::error_code ec;
  const auto& content = _world.GetSettings().m_ContentDir;
  for (auto it = std::filesystem::recursive_directory_iterator(content, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") look(it->path());
  if (const auto* publisher = _world.GetService<Data::LocalPublisher>()) look(publisher->GetRemoteConfigPath());
  return std::to_string(newest) + "/" + std::to_string(count);
}

void ContentReload::OnInput(Engine::World& _world) {
  const auto* game = Managers::GameManager::Instance();
  if (game != nullptr && game->IsDebug() && Engine::KeyboardInput::Of(_world).GetKeyDown(kKey)) Request();
  if (!m_Watch) return;
  const double now = _world.GetTime().RealTime();
  if (now < m_NextLook) return;
  m_NextLook = now + kWatchSeconds;
  std::string stamp = Stamp(_world);
  // The first look only records a stamp, as there is nothing to compare with. The new stamp is
  // kept even if the reload is then refused, so a broken file is reported once and not at every
  // look.
  if (!m_Stamp.empty() && stamp != m_Stamp) Request();
  m_Stamp = std::move(stamp);
}

void ContentReload::OnEndOfFrame(Engine::World& _world) {
  if (!m_Requested) return;
  // Cleared before the work, so several requests in one frame give one reload, and a request
  // raised during the reload is kept for the next frame.
  m_Requested = false;
  Reload(_world);
}

void ContentReload::Reload(Engine::World& _world) {
  // A file caught half written, or a typo: keep playing what there is.
  if (const auto unreadable = UnreadableContentFiles(_world.GetSettings().m_ContentDir); !unreadable.empty()) {
    Engine::Log::Error("Content not reloaded: " + unreadable.front());
    return;
  }
  Engine::Log::Info("Reloading the content and the remote values");
  // The order matters: the old scenes go first, then the remote values are read, and only then do
  // the boot scenes load, so that they start from the new values. This service must outlive the
  // restart, since m_Scene is used after it.
  _world.Restart();
  if (auto* publisher = _world.GetService<Data::LocalPublisher>()) publisher->ReloadRemoteConfig();
  RegisterGameScenes(_world);
  LoadBootScenes(_world, m_Scene);
  ++m_Reloads;
  // Taken again so that an edit this reload has already picked up does not set off a second one at
  // the next look.
  m_Stamp = Stamp(_world);
}

}  // namespace Zarvo::Game
