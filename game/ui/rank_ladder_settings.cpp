/*
 * Fills the rank ladder and chance meter settings from JSON, using each member's own name as its
 * key, so renaming a member means changing the asset data too.
 */
#include "game/ui/rank_ladder_settings.h"

#include "engine/core/asset_reader.h"

namespace Zarvo::UI {

void RankLadderSettings::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_TextPrefix", m_TextPrefix);
  _reader.Field(_json, "m_StartRank", m_StartRank);
  // Nothing here sorts the table; the asset must list rank 1 first.
  _reader.Field(_json, "m_Ranks", m_Ranks);
  _reader.Field(_json, "m_Names", m_Names);
  _reader.Field(_json, "m_IncomeOffsets", m_IncomeOffsets);
  _reader.Field(_json, "m_TopColors", m_TopColors);
  _reader.Field(_json, "m_YouColor", m_YouColor);
  _reader.Field(_json, "m_AIColor", m_AIColor);
}

void ChanceMeterSettings::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Zones", m_Zones);
  _reader.Field(_json, "m_IndicatorCurve", m_IndicatorCurve);
  _reader.Field(_json, "m_PrettyValue", m_PrettyValue);
}

}  // namespace Zarvo::UI
