#include "game/data/player_data.h"

#include <chrono>
#include <limits>

#include "engine/core/asset_reader.h"
#include "engine/core/world.h"
#include "game/core/logger.h"
#include "game/core/next_index.h"
#include "game/core/saturating.h"
#include "game/data/game_progress.h"
#include "game/data/publisher_service.h"
#include "game/data/save_file.h"

namespace Zarvo::Data {

namespace {

using Core::Logger;
using Core::SaturatingAdd;
using Core::SaturatingNegate;
using Core::SaturatingSub;
constexpr const char* kTag = "PlayerData";

// A balance stays within 0 and the 64-bit maximum whatever is added: an amount from a bad number
// (a negative income, a price nobody checked) must neither wrap nor leave a debt in the save.
std::int64_t Bounded(std::int64_t _balance, std::int64_t _change) {
  const std::int64_t sum = SaturatingAdd(_balance, _change);
  return sum < 0 ? 0 : sum;
}

// Applies _change to _balance; returns the change made, which is what a transaction reports.
std::int64_t Apply(std::int64_t& _balance, std::int64_t _change) {
  const std::int64_t before = _balance;
  _balance = Bounded(_balance, _change);
  return SaturatingSub(_balance, before);
}

// Nothing the game does makes a saved balance negative: an edited or damaged save did, and every
// price and upgrade check downstream assumes coins >= 0.
void RepairBalances(Local::GameData& _data) {
  for (Local::CurrencyData* currencies : {&_data.m_Currencies, &_data.m_InGameCurrencies}) {
    std::int64_t& balance = currencies->m_Coin.m_Value;
    if (balance >= 0) continue;
    Logger::LogWarning(
        kTag, "Saved " + currencies->GroupTitle + " balance " + std::to_string(balance) + " is negative; using 0");
    balance = 0;
  }
}

// Seconds of real time: the world's (stepped in tests and headless runs), else the system's.
double RealNow() {
  if (const Engine::World* world = Engine::World::Current()) return world->GetTime().RealTime();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double GameNow() {
  const Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->GetTime().GameTime() : 0.0;
}

}  // namespace

std::filesystem::path PlayerData::GetPath() {
  const Engine::World* world = Engine::World::Current();
  // Without a world the path is the bare file name, relative to the working directory.
  const std::filesystem::path folder = world != nullptr ? world->GetSettings().m_DataDir : std::filesystem::path();
  return folder / m_FileName;
}

void PlayerData::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_NewGameCoins", m_NewGameCoins);
}

Local::GameData PlayerData::NewGame() const {
  Local::GameData data;
  data.m_Currencies.m_Coin.m_Value = m_NewGameCoins;
  return data;
}

void PlayerData::LoadData() {
  SaveFile file(GetPath(), m_FileSystem);
  file.RemoveStaleTemporaries();
  Local::GameData loaded;
  const SaveFile::LoadResult result = file.Load(loaded);
  m_Loaded = true;
  m_KeepAsideBeforeSave = result.m_DroppedValues ? result.m_Path : std::filesystem::path();
  if (result.m_Source == SaveFile::Source::None) {
    m_Data = NewGame();
    Logger::Log(kTag, " Player Data Can't Load. New Data Created");
    return;
  }
  m_Data = std::move(loaded);
  Logger::Log(kTag, " Player Data Loaded " + result.m_Path.string());
  RepairBalances(m_Data);
  TakeUnbankedLevelResult();
  // A save that got this far (a periodic save during the tutorial, then no orderly quit) belongs to
  // a returning player: the tutorial would start over from a reset game and take the board away.
  m_LoadedNewGame = !HasProgress(m_Data, m_NewGameGears);
  if (!m_Data.m_isTutorialCompleted && !m_LoadedNewGame) {
    m_Data.m_isTutorialCompleted = true;
    Logger::Log(kTag, " The save has progress: the tutorial counts as done");
  }
}

void PlayerData::SaveData() {
  // The analytics lines up to this save reach their file with it, whatever becomes of the save.
  PublisherService::Flush();
  m_Data = m_Data.Clone();
  Engine::Records::Report report;
  const std::string text = SaveFile::Serialise(m_Data, report);
  for (const std::string& problem : report.m_Problems) Logger::LogWarning(kTag, problem);
  SaveFile file(GetPath(), m_FileSystem);
  if (!m_KeepAsideBeforeSave.empty()) {
    // Kept once, before this save writes the defaults over what the file held.
    if (!file.KeepAsideBeforeOverwrite(m_KeepAsideBeforeSave)) {
      m_LastFailedSave = GameNow();
      ReportSaveProblems({{Engine::Log::Level::Error, " Player Data Can't Save " + file.GetPath().string() +
                                                          ": the loaded file could not be kept aside"}});
      return;
    }
    m_KeepAsideBeforeSave.clear();
  }
  const SaveFile::SaveResult result = file.Save(text);
  m_LastFailedSave = result.m_Saved ? -1.0 : GameNow();
  if (!result.m_Lines.empty()) {
    ReportSaveProblems(result.m_Lines);
  } else if (m_LastProblemLog >= 0.0) {
    if (m_UnloggedProblemSaves > 0)
      Logger::Log(kTag, std::to_string(m_UnloggedProblemSaves) + " more saves had problems before this one");
    m_LastProblemLog = -1.0;
    m_UnloggedProblemSaves = 0;
  }
  if (result.m_Saved) Logger::Log(kTag, " Player Data Saved " + file.GetPath().string());
}

void PlayerData::ReportSaveProblems(const std::vector<std::pair<Engine::Log::Level, std::string>>& _lines) {
  const double now = RealNow();
  // The quit's saves are the last word on what the file holds: never held back.
  const Engine::World* world = Engine::World::Current();
  const bool quitting = world != nullptr && world->IsQuitting();
  if (!quitting && m_LastProblemLog >= 0.0 && now - m_LastProblemLog < kProblemLogPeriod) {
    ++m_UnloggedProblemSaves;
    return;
  }
  for (const auto& [level, line] : _lines) {
    if (level == Engine::Log::Level::Warning)
      Logger::LogWarning(kTag, line);
    else
      Logger::LogError(kTag, line);
  }
  if (m_UnloggedProblemSaves > 0)
    Logger::LogWarning(kTag, std::to_string(m_UnloggedProblemSaves) + " more saves had problems since the last report");
  m_LastProblemLog = now;
  m_UnloggedProblemSaves = 0;
}

void PlayerData::ResetData() {
  m_Loaded = true;
  m_LoadedNewGame = true;
  m_Data = NewGame();
  SaveData();
}

int PlayerData::LevelNumber() const { return Core::NextIndex(m_Data.m_CurrentLevelIndex); }

void PlayerData::IncreaseCoin(std::int64_t _amount, const std::string& _source) {
  std::int64_t& balance = m_Data.m_Currencies.m_Coin.m_Value;
  const std::int64_t change = Apply(balance, _amount);
  PublisherService::Transaction("coin", LevelNumber(), change, balance, _source);
}

void PlayerData::DecreaseCoin(std::int64_t _amount, const std::string& _source) {
  std::int64_t& balance = m_Data.m_Currencies.m_Coin.m_Value;
  const std::int64_t change = Apply(balance, SaturatingNegate(_amount));
  PublisherService::Transaction("coin", LevelNumber(), change, balance, _source);
}

void PlayerData::IncreaseInGameCoin(int _amount, const std::string& _source) {
  std::int64_t& balance = m_Data.m_InGameCurrencies.m_Coin.m_Value;
  const std::int64_t change = Apply(balance, _amount);
  PublisherService::Transaction("ingame_coin", LevelNumber(), change, balance, _source);
}

void PlayerData::DecreaseInGameCoin(int _amount, const std::string& _source) {
  std::int64_t& balance = m_Data.m_InGameCurrencies.m_Coin.m_Value;
  const std::int64_t change = Apply(balance, -static_cast<std::int64_t>(_amount));
  PublisherService::Transaction("ingame_coin", LevelNumber(), change, balance, _source);
}

void PlayerData::CreateInGameCurrencies() {
  if (GetLevelResult() != Local::GameData::LevelResult::None) {
    Logger::Log(kTag, " The ended level's coins were not banked; banking them now");
    SaveInGameCurrencies();
  }
  m_Data.m_InGameCurrencies.m_Coin = Local::Currency();
}

void PlayerData::SaveInGameCurrencies(const std::string& _source) {
  IncreaseCoin(m_Data.m_InGameCurrencies.m_Coin.m_Value, _source);
  SetLevelResult(Local::GameData::LevelResult::None);
}

Local::GameData::LevelResult PlayerData::GetLevelResult() const {
  using Result = Local::GameData::LevelResult;
  switch (m_Data.m_LevelResult) {
    case static_cast<int>(Result::Completed):
      return Result::Completed;
    case static_cast<int>(Result::Failed):
      return Result::Failed;
    default:
      return Result::None;
  }
}

void PlayerData::TakeUnbankedLevelResult() {
  using Result = Local::GameData::LevelResult;
  const Result result = GetLevelResult();
  if (result == Result::None) {
    if (m_Data.m_LevelResult != 0) {
      Logger::LogWarning(kTag, "Saved m_LevelResult " + std::to_string(m_Data.m_LevelResult) + " is not a result; using 0");
      m_Data.m_LevelResult = 0;
    }
    return;
  }
  const std::int64_t coins = m_Data.m_InGameCurrencies.m_Coin.m_Value;
  if (result == Result::Completed) {
    m_Data.m_CurrentLevelIndex = Core::NextIndex(m_Data.m_CurrentLevelIndex);
    SaveInGameCurrencies();
  } else {
    SaveInGameCurrencies("fail_income");
  }
  Logger::Log(kTag, std::string(" The last run quit on the ") + (result == Result::Completed ? "completed" : "failed") +
                        " screen: its " + std::to_string(coins) + " coins are banked" +
                        (result == Result::Completed ? " and the next level is played" : ""));
}

// The pointer leads into the save list itself, so edits through it are part of the next save, and
// it must not be kept across a rebuild of that list.
Local::IncrementalProperty* PlayerData::FindIncrementalLevel(const std::string& _propertyId) {
  for (Local::IncrementalProperty& entry : GetIncrementalLevels())
    if (entry.m_Id == _propertyId) return &entry;
  return nullptr;
}

}  // namespace Zarvo::Data
