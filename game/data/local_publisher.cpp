/*
 * Answers requests for remote values from a map held in memory and turns analytics calls into
 * lines of a shared file. LoadRemoteConfig, run by the constructor and again on a reload, rebuilds
 * the map and the error text from one JSON file; Get then only looks keys up. Level, Event and
 * Transaction each build their text in the same m_Line buffer and append it before returning, so
 * one line must be finished before another is begun. At the end of each frame the file is asked to
 * report its problems.
 */
#include "game/data/local_publisher.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <vector>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/nearest_name.h"
#include "engine/core/world.h"
#include "game/data/analytics_line.h"
#include "game/data/remote_variables.h"

namespace Zarvo::Data {

namespace {

// Starts as an object, so a call without parameters writes an empty object rather than null. If a
// name occurs twice, the later value replaces the earlier one.
Engine::Json ParamsToJson(const PublisherService::Params& _parameters) {
  Engine::Json out = Engine::Json::object();
  for (const auto& entry : _parameters.Entries())
    std::visit([&](const auto& _v) { out[entry.first] = _v; }, entry.second);
  return out;
}

}  // namespace

// A failed load does not throw: the object is still made, and the caller learns of the failure
// from GetRemoteConfigError.
LocalPublisher::LocalPublisher(std::shared_ptr<AnalyticsFile> _file, const std::filesystem::path& _remoteConfig,
                               bool _required)
    : m_File(std::move(_file)) {
  LoadRemoteConfig(_remoteConfig, _required);
}

LocalPublisher* LocalPublisher::Find() {
  Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->GetService<LocalPublisher>() : nullptr;
}

void LocalPublisher::LoadRemoteConfig(const std::filesystem::path& _path, bool _required) {
  m_RemoteConfigPath = _path;
  m_RemoteConfigRequired = _required;
  // Emptied before the first early return, so a reload that fails cannot leave values or an error
  // from the previous read.
  m_Remote.clear();
  m_RemoteConfigError.clear();
  std::error_code ec;
  // With the error code this overload does not throw; a path that cannot be examined counts as
  // absent.
  if (!std::filesystem::exists(_path, ec)) {
    if (_required) m_RemoteConfigError = "remote configuration file not found: " + _path.string();
    return;
  }
  Engine::Json root;
  std::string error;
  if (!Engine::ReadJsonFile(_path, root, error)) {
    m_RemoteConfigError = error;
  } else if (!root.is_object()) {
    m_RemoteConfigError = _path.string() + ": expected an object of section key to section";
  }
  if (!m_RemoteConfigError.empty()) {
    // A file asked for by name stops the start, and whoever asked reports it; the data folder's
    // own file is only a fallback.
    if (!_required)
      Engine::Log::Error("[LocalPublisher] " + m_RemoteConfigError + "; every section keeps its defaults");
    return;
  }
  const std::vector<std::string_view> sections(RemoteVariables::SectionKeys.begin(), RemoteVariables::SectionKeys.end());
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (std::find(sections.begin(), sections.end(), it.key()) == sections.end())
      Engine::Log::Warning("[LocalPublisher] " + _path.string() + ": unknown section \"" + it.key() + "\", ignored" +
                           Engine::DidYouMean(it.key(), sections));
    // A null section is not stored, so Get hands back the caller's default for it.
    if (it->is_null()) continue;
    // A string is the section's text as a remote store holds it; anything else is the section itself.
    m_Remote[it.key()] = it->is_string() ? it->get<std::string>() : Engine::DumpJson(*it);
  }
  // Counts stored sections, so a file with one null section and one object reports 1.
  Engine::Log::Info("[LocalPublisher] Remote configuration read from " + _path.string() + " (" +
                    std::to_string(m_Remote.size()) + " sections)");
}

// The default stands in only for an absent key; a stored empty text is returned as it is.
std::string LocalPublisher::Get(const std::string& _key, const std::string& _default) const {
  auto it = m_Remote.find(_key);
  return it == m_Remote.end() ? _default : it->second;
}

void LocalPublisher::Level(const char* _kind, int _level, const PublisherService::Params& _parameters) {
  AnalyticsLine line(m_Line, _kind);
  line.Add("level", _level).Add("parameters", ParamsToJson(_parameters));
  m_File->AppendText(line.End());
}

void LocalPublisher::Event(const std::string& _type, int _level, const PublisherService::Params& _parameters) {
  AnalyticsLine line(m_Line, "event");
  line.Add("level", _level).Add("name", _type).Add("parameters", ParamsToJson(_parameters));
  m_File->AppendText(line.End());
}

// One a coin payout: written without a JSON tree.
void LocalPublisher::Transaction(const std::string& _type, int _level, std::int64_t _amount, std::int64_t _finalAmount,
                                 const std::string& _source) {
  AnalyticsLine line(m_Line, "transaction");
  // PlayerData reports the change really made: taking 50 from a balance of 30 gives amount -30 and
  // final amount 0.
  line.Add("level", _level).Add("name", _type).Add("amount", _amount).Add("final_amount", _finalAmount);
  line.Add("source", _source);
  m_File->AppendText(line.End());
}

void LocalPublisher::OnEndOfFrame(Engine::World& /*_world*/) { m_File->ReportProblems(); }

}  // namespace Zarvo::Data
