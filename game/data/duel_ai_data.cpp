/*
 * Reads an opponent's name and difficulty from its asset and looks up the remote record by that
 * difficulty on each call.
 */
#include "game/data/duel_ai_data.h"

#include "engine/core/asset_reader.h"
#include "game/data/remote_variables.h"

namespace Zarvo::Data {

// Returns a copy, so later changes to the remote list do not reach a caller's record.
std::optional<Remote::DuelAIRemoteData::Data> DuelAIData::GetData() const {
  const RemoteVariables* remote = RemoteVariables::Instance();
  if (remote == nullptr) return std::nullopt;
  for (const Remote::DuelAIRemoteData::Data& entry : remote->m_DuelAIRemoteDatas.m_Data)
    if (entry.m_Difficulty == static_cast<int>(m_Difficulty)) return entry;
  return std::nullopt;
}

void DuelAIData::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Name", m_Name);
  _reader.Field(_json, "m_Difficulty", m_Difficulty);
}

}  // namespace Zarvo::Data
