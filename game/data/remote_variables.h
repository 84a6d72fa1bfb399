#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "game/core/singleton_asset.h"
#include "game/data/remote_data.h"
#include "game/data/remote_parameters.h"
#include "game/data/remote_sections.h"

namespace Zarvo::Data {

// Every tunable number of the game, in seven sections. The asset's authored values are offered to
// the publisher's service at boot; its answers replace the sections (JsonToData). Readers look the
// values up here each time they need them.
class RemoteVariables : public Core::Utilities::SingletonAsset<RemoteVariables> {
 public:
  static constexpr const char* ParametersKey = "Parameters";
  static constexpr const char* IncrementalKey = "Incremental";
  static constexpr const char* LevelOrderKey = "LevelOrder";
  static constexpr const char* BoostKey = "Boost";
  static constexpr const char* SlotKey = "Slot";
  static constexpr const char* ColumnMultiplierKey = "ColumnMultiplier";
  static constexpr const char* DuelAIKey = "DuelAI";
  static constexpr const char* CurveKey = "Curve";  // no section uses it
  // The seven section keys, in conversion order.
  static constexpr std::array<const char*, 7> SectionKeys = {ParametersKey, IncrementalKey,      LevelOrderKey, BoostKey,
                                                             SlotKey,       ColumnMultiplierKey, DuelAIKey};

  bool m_IsReady = false;
  Remote::Parameters m_Parameters;
  Remote::IncrementalData m_IncrementalData;
  Remote::LevelOrderData m_LevelOrderData;
  Remote::SlotRemoteData m_SlotRemoteData;
  Remote::BoostRemoteData m_BoostRemoteData;
  Remote::ColumnMultiplierRemoteData m_ColumnMultiplierRemoteDatas;
  Remote::DuelAIRemoteData m_DuelAIRemoteDatas;
  // One entry per section key, built here: SetOutput only fills entries that exist.
  std::vector<Core::Data::RemoteOutPut> m_OutPuts;

  RemoteVariables();

  // m_IsReady = false, then JsonToData().
  void Initialize();
  // Offers every section to the service, then replaces each by its answer; m_IsReady = true.
  void JsonToData();
  // Refreshes the outputs from the service; no record changes.
  void DataToJson();

  // The remote parameters of the current world's asset, or nothing without it.
  static Remote::Parameters* FindParameters();
  // The same, or the built-in defaults without the asset (for readers that need a value).
  static const Remote::Parameters& ParametersOrDefaults();

  void SetOutput(const std::string& _key, const std::string& _json);
  std::string GetOutPut(const std::string& _key) const;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;

  // Changes whenever the upgrade ladders (m_IncrementalData.m_List) are replaced, and differs
  // between any two assets: a reader that keeps a pointer into the list re-reads it when this
  // moves. Whoever replaces the list or its ids outside this class calls IncrementalListChanged().
  std::uint64_t IncrementalListVersion() const { return m_IncrementalListVersion; }
  void IncrementalListChanged();

 private:
  // The level loop's start must lie within 1 to the number of levels + 1.
  void CheckStartLoopLevel();
  // A list in which no name is a level scene of the game (while the authored list has one) is
  // replaced by the authored list, with a warning.
  void CheckLevelNames(const std::vector<std::string>& _authored);

  std::uint64_t m_IncrementalListVersion = 0;
};

}  // namespace Zarvo::Data
