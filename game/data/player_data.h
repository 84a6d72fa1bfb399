#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "game/core/singleton_asset.h"
#include "game/data/game_data.h"
#include "game/data/game_progress.h"

namespace Zarvo::Data {

// Which coin record a coin bar shows.
enum class PlayerDataType { PersistentData = 0, TempData = 1, Specific = 2 };

// The save-data asset: the whole saved progress (m_Data) and the file "data.json" in the data
// folder. Every coin change goes through the four coin operations, which report a transaction to
// the publisher's service.
//
// Each save replaces m_Data by a copy of itself, so a reference into the tree (a record of a list
// above all) must not be kept across frames: look records up from m_Data each time.
class PlayerData : public Core::Utilities::SingletonAsset<PlayerData> {
 public:
  static constexpr const char* m_FileName = "data.json";

  Local::GameData m_Data;
  // The last load (or reset) gave a game without progress: a new player's (not saved).
  bool m_LoadedNewGame = true;
  // The coins a new game starts with (authored in the asset), so the first gear is soon bought.
  std::int64_t m_NewGameCoins = 0;
  // The gears a new game's maps put on their slots (from the maps' layouts, set before the load):
  // a save holding only those is still a new game's.
  std::vector<GivenGear> m_NewGameGears;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;

  // Reads the file (or its backup); a fresh tree when neither is a save. Removes the temporary
  // files a crashed run left; writes nothing else.
  void LoadData();
  // Copies the tree, then writes it durably; the last good file stays when the write fails. A
  // loaded file with values that did not fit is kept aside before the first save drops them.
  // While saves keep failing, their problems are logged at most once a minute; the saves of the
  // app's quit are always logged.
  void SaveData();
  // LoadData (or ResetData) has run: m_Data is the player's game, not the defaults.
  bool IsLoaded() const { return m_Loaded; }
  // The last save did not reach the file: the file holds an earlier state.
  bool LastSaveFailed() const { return m_LastFailedSave >= 0.0; }
  // Seconds of game time at the last failed save, when LastSaveFailed().
  double LastFailedSaveTime() const { return m_LastFailedSave; }
  // A new game's tree: the defaults with the new-game coins.
  Local::GameData NewGame() const;
  // A new game's tree, saved at once.
  void ResetData();

  // Balances stay within 0 and the 64-bit maximum: a change past either stops there, and the
  // transaction reports the change made.
  void IncreaseCoin(std::int64_t _amount, const std::string& _source);
  // No affordability check: callers test it first; a balance that would go below zero stays at 0.
  void DecreaseCoin(std::int64_t _amount, const std::string& _source);
  void IncreaseInGameCoin(int _amount, const std::string& _source);
  void DecreaseInGameCoin(int _amount, const std::string& _source);
  // A new in-level balance of 0 (a level starts playing). Coins of an ended level that no path
  // banked are banked first: they are the player's.
  void CreateInGameCurrencies();
  // Banks the in-level balance into the player's coins and clears the level's result; the
  // in-level balance stays as it is.
  void SaveInGameCurrencies(const std::string& _source = "ingame_coin_save");
  // The level ended (its coins are in the in-level balance). Set in the same frame as the rest of
  // the end's consequences, so that a save holds all of them or none.
  void SetLevelResult(Local::GameData::LevelResult _result) { m_Data.m_LevelResult = static_cast<int>(_result); }
  Local::GameData::LevelResult GetLevelResult() const;

  // The saved upgrade steps, one entry per property in the remote list's order (read and
  // rebuilt by the incremental manager).
  std::vector<Local::IncrementalProperty>& GetIncrementalLevels() { return m_Data.m_IncrementalData.m_Data; }
  // The saved step of one property, or nothing.
  Local::IncrementalProperty* FindIncrementalLevel(const std::string& _propertyId);

  // The data folder of the current world followed by "/data.json".
  static std::filesystem::path GetPath();
  // Tests put faults into the file layer here; null: the operating system's files.
  void SetFileSystem(std::shared_ptr<Engine::IO::FileSystem> _fs) { m_FileSystem = std::move(_fs); }

 private:
  // The level number analytics report: the current level index plus 1.
  int LevelNumber() const;
  // A loaded save whose level ended but whose end screen was quit: banks the coins, and moves
  // past a completed level, as its button would have.
  void TakeUnbankedLevelResult();

  // Logs a save's problems unless some were logged less than kProblemLogPeriod ago (and the app is
  // not quitting); notes the failure for LastSaveFailed.
  void ReportSaveProblems(const std::vector<std::pair<Engine::Log::Level, std::string>>& _lines);

  static constexpr double kProblemLogPeriod = 60.0;  // seconds of real time

  std::shared_ptr<Engine::IO::FileSystem> m_FileSystem;
  std::filesystem::path m_KeepAsideBeforeSave;  // empty: nothing to keep
  double m_LastProblemLog = -1.0;               // < 0: none since the last clean save
  int m_UnloggedProblemSaves = 0;
  double m_LastFailedSave = -1.0;  // game seconds; < 0: the last save went through
  bool m_Loaded = false;
};

}  // namespace Zarvo::Data
