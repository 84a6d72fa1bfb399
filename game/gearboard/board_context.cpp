#include "game/gearboard/board_context.h"

#include <algorithm>

#include "engine/feedback/feedback_sequence.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"

namespace Zarvo::Game {

const Data::Remote::Parameters& BoardContext::Parameters() {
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

}  // namespace

float BoardContext::UpgradeValue(const std::string& _propertyId) {
  const auto* property = FindUpgrade(_propertyId);
  const auto* value = property != nullptr ? property->GetCurrentValue() : nullptr;
  return value != nullptr ? value->m_Value : 0.0F;
}

int BoardContext::UpgradeSteps(const std::string& _propertyId) {
  const auto* property = FindUpgrade(_propertyId);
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
