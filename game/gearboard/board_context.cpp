/*
 * Answers the board's questions about remote parameters, save data, upgrades and play by asking
 * the singletons that hold them, with a fallback for a missing one. Upgrades are searched by id on
 * each call, except for the income upgrade, whose property is kept between calls.
 */
#include "game/gearboard/board_context.h"

#include <algorithm>
#include <cstdint>

#include "engine/feedback/feedback_sequence.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"

namespace Zarvo::Game {

const Data::Remote::Parameters& BoardContext::Parameters() {
  // Static because a reference to it is returned: a plain local would be gone before the caller
  // could read it.
  static const Data::Remote::Parameters kDefaults;
  const auto* remote = Data::RemoteVariables::Instance();
  return remote != nullptr ? remote->m_Parameters : kDefaults;
}

Data::PlayerData* BoardContext::Save() { return Data::PlayerData::Instance(); }

namespace {

// Looked up without the manager's error line: a board runs every frame, with or without upgrades.
const IncrementalIdle::IncrementalProperty* FindUpgrade(const std::string& _propertyId) {
  const auto* manager = IncrementalIdle::IncrementalManager::Instance();
  const auto* properties = manager != nullptr ? manager->IncrementalProperties() : nullptr;
  if (properties == nullptr) return nullptr;
  for (const auto& property : *properties)
    if (property.m_Id == _propertyId) return &property;
  return nullptr;
}

// A null property is allowed and reads as 0, as does one without a current value, so FindUpgrade's
// result can be passed in unchecked.
float CurrentValue(const IncrementalIdle::IncrementalProperty* _property) {
  const auto* value = _property != nullptr ? _property->GetCurrentValue() : nullptr;
  return value != nullptr ? value->m_Value : 0.0F;
}

}  // namespace

float BoardContext::UpgradeValue(const std::string& _propertyId) { return CurrentValue(FindUpgrade(_propertyId)); }

float BoardContext::IncomeUpgradeValue() {
  // The found property stays valid while the same asset keeps the same ladders; the asset's
  // address guards against a copy, which carries the version but not the list.
  struct Found {
    const Data::RemoteVariables* m_Remote = nullptr;
    std::uint64_t m_Version = 0;
    const IncrementalIdle::IncrementalProperty* m_Property = nullptr;
  };
  // Each thread keeps its own entry, so the cache itself needs no lock.
  static thread_local Found s_Found;
  static const std::string kIncome = "Income";
  // Asked on every call, since a remembered property says nothing about whether the manager still
  // exists.
  if (IncrementalIdle::IncrementalManager::Instance() == nullptr) return 0.0F;
  const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
  if (remote == nullptr) return 0.0F;
  if (s_Found.m_Remote != remote || s_Found.m_Version != remote->IncrementalListVersion()) {
    // A failed search is remembered as null too, and is repeated only when the asset or its
    // version changes. The value is not kept: CurrentValue reads it afresh, so a newly bought step
    // shows at the next call.
    s_Found = {remote, remote->IncrementalListVersion(), FindUpgrade(kIncome)};
  }
  return CurrentValue(s_Found.m_Property);
}

int BoardContext::UpgradeSteps(const std::string& _propertyId) {
  const auto* property = FindUpgrade(_propertyId);
  // A negative index counts as no steps: -1 gives 0, while 3 stays 3.
  return property != nullptr ? std::max(property->m_CurrentValueIndex, 0) : 0;
}

bool BoardContext::IsPlaying() {
  const auto* game = Managers::GameManager::Instance();
  return game != nullptr && game->m_State == Managers::GameManager::State::Playing;
}

bool BoardContext::IsTutorialCompleted() {
  const auto* save = Save();
  return save != nullptr && save->m_Data.m_isTutorialCompleted;
}

}  // namespace Zarvo::Game
