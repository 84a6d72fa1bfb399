#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "game/data/analytics_file.h"
#include "game/data/publisher_service.h"

namespace Zarvo::Data {

// The publisher's service stand-in. Remote values come from a JSON file: an object whose keys are
// section keys and whose values are the section objects (or their JSON text as a string). It is
// read once, when the service is made. Analytics calls become lines of the shared analytics file.
class LocalPublisher : public Engine::Service {
 public:
  static constexpr const char* kRemoteConfigFileName = "remote-config.json";

  // _remoteConfig: the file to read; _required: it was asked for by name, so its absence is an
  // error (the data folder's file may simply not be there).
  LocalPublisher(std::shared_ptr<AnalyticsFile> _file, const std::filesystem::path& _remoteConfig, bool _required);

  // The stand-in of the current world, or nothing.
  static LocalPublisher* Find();

  std::string Get(const std::string& _key, const std::string& _default) const;
  void Level(const char* _kind, int _level, const PublisherService::Params& _parameters);
  void Event(const std::string& _type, int _level, const PublisherService::Params& _parameters);
  void Transaction(const std::string& _type, int _level, std::int64_t _amount, std::int64_t _finalAmount,
                   const std::string& _source);

  // Why the remote file could not be used; empty when it was read or was optional and absent.
  const std::string& GetRemoteConfigError() const { return m_RemoteConfigError; }
  bool HasRemoteValue(const std::string& _key) const { return m_Remote.contains(_key); }
  AnalyticsFile& GetAnalyticsFile() { return *m_File; }

  void OnEndOfFrame(Engine::World& _world) override;

  // Reads the remote file again (a designer changed it while the game runs); the same rules as at
  // start, and an unusable file leaves no remote values.
  void ReloadRemoteConfig() { LoadRemoteConfig(m_RemoteConfigPath, m_RemoteConfigRequired); }
  const std::filesystem::path& GetRemoteConfigPath() const { return m_RemoteConfigPath; }

 private:
  void LoadRemoteConfig(const std::filesystem::path& _path, bool _required);

  std::shared_ptr<AnalyticsFile> m_File;
  std::filesystem::path m_RemoteConfigPath;
  bool m_RemoteConfigRequired = false;
  std::map<std::string, std::string> m_Remote;  // section key -> JSON text
  std::string m_RemoteConfigError;
  std::string m_Line;  // the line being written, kept for its room
};

}  // namespace Zarvo::Data
