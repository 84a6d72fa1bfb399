#pragma once

#include <optional>
#include <string>

#include "engine/core/asset.h"
#include "game/core/singleton_asset.h"
#include "game/data/player_data.h"
#include "game/data/remote_sections.h"

namespace Zarvo::Data {

// One duel opponent as authored: a name and a difficulty that selects its remote record. Its
// singleton base is the save data's, so DuelAIData::Instance() answers the PlayerData asset; the
// duel reaches these assets through its own list instead.
class DuelAIData : public Core::Utilities::SingletonAsset<PlayerData> {
 public:
  enum class Difficulty { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };

  std::string m_Name;
  Difficulty m_Difficulty = Difficulty::Easy;

  // The first entry of the remote duel-AI list with this difficulty; nothing when there is none.
  std::optional<Remote::DuelAIRemoteData::Data> GetData() const;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data
