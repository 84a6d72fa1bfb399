#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/asset.h"
#include "engine/tween/keyed_curve.h"
#include "game/core/singleton_asset.h"
#include "game/ui/rank_bar.h"

namespace Zarvo::UI {

// What a designer sets of the rank ladder: the rank table, the rank shown before play picks one,
// the rivals' names and the colours of the panel's rows.
class RankLadderSettings : public Core::Utilities::SingletonAsset<RankLadderSettings> {
 public:
  std::string m_TextPrefix = "#";
  RankBar::Rank m_StartRank;
  std::vector<RankBar::Rank> m_Ranks;
  std::vector<std::string> m_Names;
  // Per row of the panel, passed on when that rival's board is viewed.
  std::vector<float> m_IncomeOffsets;
  // The backgrounds of the rows of ranks 1, 2 and 3.
  std::vector<glm::vec4> m_TopColors;
  glm::vec4 m_YouColor{1.0F, 0.92156863F, 0.015686275F, 1.0F};
  glm::vec4 m_AIColor{0.0F, 0.0F, 1.0F, 1.0F};

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

// The chance meter's zones, left to right, and the rise of its needle over the path.
class ChanceMeterSettings : public Core::Utilities::SingletonAsset<ChanceMeterSettings> {
 public:
  struct Zone {
    int m_Value = 2;
    float m_Width = 0.2F;  // a fraction of the bar
    glm::vec4 m_Color{1.0F};
    ENGINE_FIELDS(m_Value, m_Width, m_Color)
  };
  std::vector<Zone> m_Zones;
  Engine::KeyedCurve m_IndicatorCurve;
  bool m_PrettyValue = true;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::UI
