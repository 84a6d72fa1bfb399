#pragma once

#include <vector>

#include "engine/ads/impression_data.h"
#include "engine/ads/notification.h"
#include "engine/core/component.h"
#include "game/data/analytics_service.h"

namespace Zarvo::Controllers {

// Starts the analytics service and reports every ad impression's revenue to it, twice: as
// "ad_impression" and as "custom_ad_impression".
class ControllerAnalytics : public Engine::Component {
 public:
  // The eight parameters of one impression, in their order.
  static std::vector<Data::AnalyticsService::Parameter> ImpressionParameters(const std::string& _platform,
                                                                             const Engine::ImpressionData& _impression);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnImpression(const Engine::ImpressionData& _impression);

  Engine::Notification<const Engine::ImpressionData&>::Id m_ImpressionId = 0;
};

}  // namespace Zarvo::Controllers
