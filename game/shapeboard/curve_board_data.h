#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/record.h"

namespace Zarvo::Game {

// A curve board as content describes it (content/levels/curves/*.json); field names are the keys.
struct CurveBoardData {
  struct Curve {
    std::string m_Id;
    // "#RRGGBB", the colour drawn at the default colour intensity.
    std::string m_Color = "#FFFFFF";
    float m_TimeSpeed = 1.0F;
    float m_Multiplier = 1.0F;
    float m_FrequencyX = 1.0F;
    float m_AmplitudeX = 1.0F;
    float m_PosOffsetX = 0.0F;
    float m_FrequencyY = 1.0F;
    float m_AmplitudeY = 1.0F;
    float m_PosOffsetY = 0.0F;
    std::int64_t m_PerEarningTour = 0;
    // Column (x) and row (y): a horizontal main curve's row is 0, a vertical one's column is 0.
    glm::vec2 m_Matrix{0.0F};
    bool m_isUnLocked = false;
    ENGINE_FIELDS(m_Id, m_Color, m_TimeSpeed, m_Multiplier, m_FrequencyX, m_AmplitudeX, m_PosOffsetX, m_FrequencyY,
                  m_AmplitudeY, m_PosOffsetY, m_PerEarningTour, m_Matrix, m_isUnLocked)
  };

  float m_CurrencyTimePeriod = 10.0F;
  float m_CurveSpace = 3.0F;  // world units between two columns (and two rows)
  std::vector<Curve> m_MainHorizontalCurves;
  std::vector<Curve> m_MainVerticalCurves;
  std::vector<Curve> m_InsideCurves;
  ENGINE_FIELDS(m_CurrencyTimePeriod, m_CurveSpace, m_MainHorizontalCurves, m_MainVerticalCurves, m_InsideCurves)
};

}  // namespace Zarvo::Game
