#include "game/data/incremental_manager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "game/core/logger.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"

namespace Zarvo::IncrementalIdle {

std::vector<IncrementalProperty>* IncrementalManager::IncrementalProperties() const {
  Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
  return remote != nullptr ? &remote->m_IncrementalData.m_List : nullptr;
}

std::vector<Data::Local::IncrementalProperty>* IncrementalManager::PlayerPropertyData() const {
  Data::PlayerData* player = Data::PlayerData::Instance();
  return player != nullptr ? &player->GetIncrementalLevels() : nullptr;
}

std::string IncrementalManager::Tag() const { return GetObject().GetName(); }

void IncrementalManager::Init() {
  std::vector<IncrementalProperty>* properties = IncrementalProperties();
  std::vector<Data::Local::IncrementalProperty>* saved = PlayerPropertyData();
  if (properties == nullptr || saved == nullptr) {
    Core::Logger::LogError(Tag(), "Upgrades need the remote configuration and the save data");
    return;
  }
  if (saved->empty())
    for (const IncrementalProperty& property : *properties) saved->push_back({{}, property.m_Id, 0});

  for (const Data::Local::IncrementalProperty& entry : *saved) {
    IncrementalProperty* property = nullptr;
    for (IncrementalProperty& candidate : *properties)
      if (candidate.m_Id == entry.m_Id) {
        property = &candidate;
        break;
      }
    if (property == nullptr) continue;
    // The save may come from a build with a longer ladder: the step is the player's and stays (a
    // purchase must not write it down for good); it reads as the ladder's top. A negative step
    // was never earned and starts at 0.
    const int last = static_cast<int>(property->m_Values.size()) - 1;
    int step = entry.m_LevelIndex;
    if (step < 0) {
      Core::Logger::LogWarning(Tag(), "Saved step " + std::to_string(step) + " of \"" + entry.m_Id +
                                          "\" is negative; using step 0");
      step = 0;
    } else if (step > last) {
      Core::Logger::LogWarning(Tag(), "Saved step " + std::to_string(step) + " of \"" + entry.m_Id +
                                          "\" is past its ladder of " + std::to_string(last + 1) +
                                          " levels; it reads as the top and is kept");
    }
    property->m_CurrentValueIndex = step;
  }
}

void IncrementalManager::UpdatePlayerData() {
  std::vector<IncrementalProperty>* properties = IncrementalProperties();
  std::vector<Data::Local::IncrementalProperty>* saved = PlayerPropertyData();
  if (properties == nullptr || saved == nullptr) return;
  // Steps of ids the ladders lack (a remote answer that leaves an upgrade out) are kept after the
  // ladders' own: a purchase must not put another upgrade back to its first step for good.
  std::vector<Data::Local::IncrementalProperty> rebuilt;
  for (const IncrementalProperty& property : *properties)
    rebuilt.push_back({{}, property.m_Id, property.m_CurrentValueIndex});
  for (Data::Local::IncrementalProperty& entry : *saved) {
    const bool listed = std::any_of(properties->begin(), properties->end(),
                                    [&](const IncrementalProperty& _p) { return _p.m_Id == entry.m_Id; });
    if (!listed) rebuilt.push_back(std::move(entry));
  }
  *saved = std::move(rebuilt);
}

IncrementalProperty* IncrementalManager::GetProperty(const std::string& _propertyId) {
  if (std::vector<IncrementalProperty>* properties = IncrementalProperties())
    for (IncrementalProperty& property : *properties)
      if (property.m_Id == _propertyId) return &property;
  // Cards ask every frame: one error per id is enough.
  if (m_ReportedMissing.insert(_propertyId).second)
    Core::Logger::LogError(Tag(), "Property Not Found (" + _propertyId + ")");
  return nullptr;
}

bool IncrementalManager::IncrementValue(const std::string& _propertyId) { return Step(_propertyId, true); }

bool IncrementalManager::IncrementValueRewarded(const std::string& _propertyId) { return Step(_propertyId, false); }

bool IncrementalManager::Step(const std::string& _propertyId, bool _charge) {
  // The caller's text may live in a record that a listener replaces.
  const std::string id = _propertyId;  // NOLINT(performance-unnecessary-copy-initialization)
  IncrementalProperty* property = GetProperty(id);
  if (property == nullptr) return false;
  const IncrementalValue* next = property->GetNextValue();
  if (next == nullptr) {
    Engine::Log::Info("Max Level (" + id + ")");
    return false;
  }
  if (_charge) {
    Data::PlayerData* player = Data::PlayerData::Instance();
    if (player == nullptr) {
      Core::Logger::LogError(Tag(), "No save data to pay for " + id);
      return false;
    }
    // Compared in single precision, as the balance is shown: amounts closer than a float's
    // precision count as affordable, and the balance may then dip slightly below zero.
    const auto cost = static_cast<float>(next->m_Cost);
    const auto coins = static_cast<float>(player->m_Data.m_Currencies.m_Coin.m_Value);
    if (cost > coins) {
      Engine::Log::Info("Insufficient Coin (" + id + ")");
      return false;
    }
    player->DecreaseCoin(next->m_Cost, "incremental_" + id + "_payout");
  }
  property->IncrementValue();
  const IncrementalValue current = *property->GetCurrentValue();
  UpdatePlayerData();
  if (!onPropertyUpgraded.Empty()) onPropertyUpgraded.Invoke(id, current);
  return true;
}

}  // namespace Zarvo::IncrementalIdle
