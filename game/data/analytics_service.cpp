/*
 * Forwards each call to the LocalAnalytics that Find returns, looked up anew every time, so no
 * pointer is kept here between calls. StatusName needs no service and maps a status to fixed text.
 */
#include "game/data/analytics_service.h"

#include <utility>

#include "game/data/local_analytics.h"

namespace Zarvo::Data {

// With no service installed _onChecked is not called at all, so a caller must not depend on it to
// go on.
void AnalyticsService::CheckDependenciesAsync(std::function<void(DependencyStatus)> _onChecked) {
  if (LocalAnalytics* service = LocalAnalytics::Find()) service->CheckDependenciesAsync(std::move(_onChecked));
}

void AnalyticsService::SetCollectionEnabled(bool _enabled) {
  if (LocalAnalytics* service = LocalAnalytics::Find()) service->SetCollectionEnabled(_enabled);
}

void AnalyticsService::LogEvent(const std::string& _name) {
  // Null marks an event logged without a parameter list; the other overload passes a non-null
  // pointer even when its list is empty.
  if (LocalAnalytics* service = LocalAnalytics::Find()) service->LogEvent(_name, nullptr);
}

void AnalyticsService::LogEvent(const std::string& _name, const std::vector<Parameter>& _parameters) {
  if (LocalAnalytics* service = LocalAnalytics::Find()) service->LogEvent(_name, &_parameters);
}

std::string_view AnalyticsService::StatusName(DependencyStatus _status) {
  switch (_status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration, such as a cast 9.
  return "UnavailableOther";
}

}  // namespace Zarvo::Data
