#include "game/data/local_analytics.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/core/world.h"

namespace Zarvo::Data {

LocalAnalytics::LocalAnalytics(std::shared_ptr<AnalyticsFile> _file) : m_File(std::move(_file)) {}

LocalAnalytics::~LocalAnalytics() {
  // The thread uses this object's members, and destroying a joinable std::thread ends the program.
  if (m_Check.joinable()) m_Check.join();
  // Quit: whatever is still held is written if collection was, or is about to be, switched on.
  if (m_Collection.load() == kOn) ReleaseHeld();
}

LocalAnalytics* LocalAnalytics::Find() {
  Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->GetService<LocalAnalytics>() : nullptr;
}

void LocalAnalytics::CheckDependenciesAsync(std::function<void(Status)> _onChecked) {
  if (m_Check.joinable()) m_Check.join();
  m_CheckDone.store(false);
  m_OnChecked = std::move(_onChecked);
  const Status simulated = m_SimulatedStatus;
  // The continuation reaches only this service's atomics: no game state, no engine log.
  auto check = [this, simulated] {
    SetCollectionEnabled(true);
    if (simulated == Status::Available) FetchDefaultInstance();
    m_CheckStatus.store(static_cast<int>(simulated));
    m_CheckDone.store(true);
  };
  // Without threads the check is done at once; its result is still handed over at the end of a
  // frame, as ever.
  if constexpr (Engine::kThreadsAvailable) m_Check = std::thread(check);
  else check();
}

void LocalAnalytics::SetCollectionEnabled(bool _enabled) { m_Collection.store(_enabled ? kOn : kOff); }

void LocalAnalytics::LogEvent(const std::string& _name, const std::vector<AnalyticsService::Parameter>* _parameters) {
  Engine::Json line = AnalyticsFile::NewLine(_parameters ? "analytics_event_with_parameters" : "analytics_event");
  line["name"] = _name;
  if (_parameters != nullptr) {
    Engine::Json params = Engine::Json::object();
    for (const auto& p : *_parameters) std::visit([&](const auto& _v) { params[p.m_Name] = _v; }, p.m_Value);
    line["parameters"] = std::move(params);
  }
  Emit(line);
}

void LocalAnalytics::Emit(const Engine::Json& _line) {
  switch (m_Collection.load()) {
    case kOn:
      // Older events go first, which keeps the file in logging order.
      ReleaseHeld();
      m_File->Append(_line);
      return;
    case kOff:
      return;
    default:
      if (m_Held.size() < kMaxHeldEvents)
        m_Held.push_back(_line);
      else
        ++m_DroppedHeld;
  }
}

void LocalAnalytics::ReleaseHeld() {
  for (const Engine::Json& line : m_Held) m_File->Append(line);
  m_Held.clear();
}

void LocalAnalytics::OnEndOfFrame(Engine::World& /*_world*/) {
  // The check switches collection on before it reports done, so a finished check is always seen
  // with its collection state.
  const bool checked = m_CheckDone.load();
  const int collection = m_Collection.load();
  if (collection == kOn) ReleaseHeld();
  if (collection == kOff) m_Held.clear();
  if (m_DroppedHeld > 0) {
    Engine::Log::Warning("[LocalAnalytics] " + std::to_string(m_DroppedHeld) +
                         " events dropped while waiting for the dependency check");
    m_DroppedHeld = 0;
  }
  if (m_OnChecked && checked) {
    // Taken out before the call, so it runs once and may itself start another check without losing
    // the new callback.
    auto callback = std::move(m_OnChecked);
    m_OnChecked = nullptr;
    callback(static_cast<Status>(m_CheckStatus.load()));
  }
}

}  // namespace Zarvo::Data
