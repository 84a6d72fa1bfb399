#pragma once

#include <optional>
#include <string>

namespace Engine {

// What the ad network reports for one ad shown: who served it and what it earned (US dollars).
// A network may leave the revenue figures out.
struct ImpressionData {
  std::string m_AdNetwork;
  std::string m_AdUnit;
  std::string m_AdFormat;
  std::string m_Placement;
  std::optional<double> m_Revenue;
  std::optional<double> m_LifetimeRevenue;
  std::string m_Precision;
};

}  // namespace Engine
