#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zarvo::Data {

// The general analytics service as the game sees it: named events with or without parameters.
// The game only sends; every call returns at once. Calls go to the service installed in the
// current world (LocalAnalytics, see InstallLocalServices); with none installed they are dropped.
class AnalyticsService {
 public:
  enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdateRequired = 6,
    UnavailableOther = 7,
  };

  struct Parameter {
    std::string m_Name;
    std::variant<std::string, double> m_Value;
  };

  // The service's standard parameter names, the first six of an ad impression.
  static constexpr const char* kParameterAdPlatform = "ad_platform";
  static constexpr const char* kParameterAdSource = "ad_source";
  static constexpr const char* kParameterAdUnitName = "ad_unit_name";
  static constexpr const char* kParameterAdFormat = "ad_format";
  static constexpr const char* kParameterCurrency = "currency";
  static constexpr const char* kParameterValue = "value";

  // Starts the start-up dependency check in the background. Its continuation, on the background
  // thread, switches collection on and, when every dependency is available, fetches the default
  // instance; it touches nothing else. _onChecked, if given, is then called with the status on the
  // main thread at the end of a later frame (where logging a bad status is safe).
  static void CheckDependenciesAsync(std::function<void(DependencyStatus)> _onChecked = {});
  // Events logged before collection is first switched on are held and written once it is.
  static void SetCollectionEnabled(bool _enabled);

  static void LogEvent(const std::string& _name);
  static void LogEvent(const std::string& _name, const std::vector<Parameter>& _parameters);

  static std::string_view StatusName(DependencyStatus _status);
};

}  // namespace Zarvo::Data
