#pragma once

#include <string>

#include "engine/core/record_fields.h"

namespace Engine {

// How the simulated ad network behaves, as content sets it. Times are real seconds; revenues are
// US dollars per impression, around which each impression varies by half either way.
struct SimulatedAdSettings {
  std::string m_Availability = "always";  // see AdAvailability::Parse
  float m_InitializeSeconds = 0.5F;
  float m_LoadSeconds = 1.0F;
  float m_RetrySeconds = 5.0F;  // after a load that got no ad
  float m_InterstitialSeconds = 5.0F;
  float m_RewardedSeconds = 10.0F;
  double m_InterstitialRevenue = 0.006;
  double m_RewardedRevenue = 0.012;
  double m_BannerRevenue = 0.0008;

  ENGINE_FIELDS(m_Availability, m_InitializeSeconds, m_LoadSeconds, m_RetrySeconds, m_InterstitialSeconds,
                m_RewardedSeconds, m_InterstitialRevenue, m_RewardedRevenue, m_BannerRevenue)
};

}  // namespace Engine
