/*
 * Checks the analytics service's dependencies at creation and listens to the ad network for as
 * long as the component lives. Each impression is turned into one parameter list, which goes out
 * under two event names. Without an ad network there is no subscription, and so no events.
 */
#include "game/economy/controller_analytics.h"

#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/world.h"
#include "game/core/logger.h"

namespace Zarvo::Controllers {

using Data::AnalyticsService;

void ControllerAnalytics::OnCreate() {
  // The check's answer comes on the main thread; the service has switched collection on by then.
  AnalyticsService::CheckDependenciesAsync([](AnalyticsService::DependencyStatus _status) {
    if (_status != AnalyticsService::DependencyStatus::Available)
      Core::Logger::LogError("ControllerAnalytics",
                             "Could not resolve all analytics dependencies: " + std::string(AnalyticsService::StatusName(_status)));
  });
  if (Engine::AdNetwork* network = Engine::AdService::Find(GetWorld()))
    m_ImpressionId = network->onImpression.Add([this](const Engine::ImpressionData& _i) { OnImpression(_i); }, this);
}

void ControllerAnalytics::OnDestroy() {
  // The handler holds a bare this, so it has to be removed before the component is gone.
  if (Engine::AdNetwork* network = Engine::AdService::Find(GetWorld())) network->onImpression.Remove(m_ImpressionId);
}

// Missing revenue figures are sent as 0 rather than left out, so the list keeps its length and
// order. The value is labelled as USD for every impression.
std::vector<AnalyticsService::Parameter> ControllerAnalytics::ImpressionParameters(
    const std::string& _platform, const Engine::ImpressionData& _impression) {
  return {
      {AnalyticsService::kParameterAdPlatform, _platform},
      {AnalyticsService::kParameterAdSource, _impression.m_AdNetwork},
      {AnalyticsService::kParameterAdUnitName, _impression.m_AdUnit},
      {AnalyticsService::kParameterAdFormat, _impression.m_Placement},
      {AnalyticsService::kParameterCurrency, std::string("USD")},
      {AnalyticsService::kParameterValue, _impression.m_Revenue.value_or(0.0)},
      {"life_time_revenue", _impression.m_LifetimeRevenue.value_or(0.0)},
      {"precision", _impression.m_Precision},
  };
}

void ControllerAnalytics::OnImpression(const Engine::ImpressionData& _impression) {
  const Engine::AdNetwork* network = Engine::AdService::Find(GetWorld());
  // Built once for both events, so their figures agree; the platform is empty when no network is
  // found.
  const auto parameters = ImpressionParameters(network ? network->GetPlatformName() : std::string(), _impression);
  AnalyticsService::LogEvent("ad_impression", parameters);
  AnalyticsService::LogEvent("custom_ad_impression", parameters);
}

}  // namespace Zarvo::Controllers
