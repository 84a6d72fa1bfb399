#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "game/data/local_services.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// A test world whose publisher stand-in answers from the given remote-config.json text (none when
// empty), and the warnings logged since.
class RemoteWorld {
 public:
  explicit RemoteWorld(const std::string& _remoteConfig = {}) {
    if (!_remoteConfig.empty()) std::ofstream(m_World.DataDir() / "remote-config.json") << _remoteConfig;
    Data::InstallLocalServices(m_World.World());
    m_World.Log().Clear();
  }
  TestWorld& World() { return m_World; }
  int Warnings() { return m_World.Log().CountLevel(Engine::Log::Level::Warning); }
  bool Warned(const std::string& _text) { return m_World.Log().Contains(Engine::Log::Level::Warning, _text); }
  std::string Dump() { return m_World.Log().Dump(); }

 private:
  TestWorld m_World;
};

}  // namespace Zarvo::Testing
