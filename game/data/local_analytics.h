#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/service.h"
#include "game/data/analytics_file.h"
#include "game/data/analytics_service.h"

namespace Zarvo::Data {

// The analytics service stand-in: events become lines of the shared analytics file, kinds
// "analytics_event" (no parameters) and "analytics_event_with_parameters".
class LocalAnalytics : public Engine::Service {
 public:
  using Status = AnalyticsService::DependencyStatus;
  // Events held until collection is first decided; more are dropped.
  static constexpr std::size_t kMaxHeldEvents = 1000;

  explicit LocalAnalytics(std::shared_ptr<AnalyticsFile> _file);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  static LocalAnalytics* Find();

  // The status the simulated check ends with (tests set other ones before starting it).
  void SetSimulatedStatus(Status _status) { m_SimulatedStatus = _status; }
  void CheckDependenciesAsync(std::function<void(Status)> _onChecked);
  // Thread-safe: the check's continuation calls these.
  void SetCollectionEnabled(bool _enabled);
  void FetchDefaultInstance() { m_HasDefaultInstance.store(true); }
  bool HasDefaultInstance() const { return m_HasDefaultInstance.load(); }
  bool IsCheckDone() const { return m_CheckDone.load(); }

  void LogEvent(const std::string& _name, const std::vector<AnalyticsService::Parameter>* _parameters);

  // Main thread: hands the status to the caller of the check and writes held events once allowed.
  void OnEndOfFrame(Engine::World& _world) override;

 private:
  enum Collection : int { kUndecided = 0, kOn = 1, kOff = 2 };
  void Emit(const Engine::Json& _line);
  void ReleaseHeld();

  std::shared_ptr<AnalyticsFile> m_File;
  Status m_SimulatedStatus = Status::Available;
  std::atomic<int> m_Collection{kUndecided};
  std::atomic<bool> m_HasDefaultInstance{false};
  std::atomic<bool> m_CheckDone{false};
  std::atomic<int> m_CheckStatus{0};
  std::function<void(Status)> m_OnChecked;  // main thread only
  std::vector<Engine::Json> m_Held;         // main thread only
  std::size_t m_DroppedHeld = 0;
  std::thread m_Check;
};

}  // namespace Zarvo::Data
