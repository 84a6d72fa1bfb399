#pragma once

#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// Hot reload for designers: the content files and the remote values are read again and the game is
// rebuilt from its save (saved first, as a quit saves), so an edit shows without a restart. Asked
// for by F5 in debug mode, or, in a window, by any change to a content file or to the remote file
// (looked for once a second). Content that does not parse is not reloaded: the game plays on, with
// the file's line in the log.
class ContentReload final : public Engine::Service {
 public:
  static constexpr const char* kKey = "F5";
  static constexpr double kWatchSeconds = 1.0;  // of real time between looks at the files

  ContentReload(std::string _scene, bool _watch) : m_Scene(std::move(_scene)), m_Watch(_watch) {}
  static ContentReload& Install(Engine::World& _world, const std::string& _scene, bool _watch);
  static ContentReload* Find(Engine::World& _world);

  // Reloads at the end of this frame.
  void Request() { m_Requested = true; }
  int GetReloadCount() const { return m_Reloads; }

  void OnInput(Engine::World& _world) override;
  void OnEndOfFrame(Engine::World& _world) override;

 private:
  // The newest change time and the number of the files looked at, as one stamp.
  std::string Stamp(Engine::World& _world) const;
  void Reload(Engine::World& _world);

  std::string m_Scene;  // the level scene asked for at start, opened again beside the boot
  bool m_Watch;
  bool m_Requested = false;
  double m_NextLook = 0.0;
  std::string m_Stamp;
  int m_Reloads = 0;
};

}  // namespace Zarvo::Game
