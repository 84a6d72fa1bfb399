/*
 * Each query searches the current world for a LevelKind anew, so the answer follows scene changes
 * without a cache. With no world or no such component, the gear-board answers apply.
 */
#include "game/core/level_kind.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Zarvo::Core {

namespace {
const LevelKind* Loaded() {
  const Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->FindFirstOfType<LevelKind>() : nullptr;
}
}  // namespace

bool LevelKind::BoardHudShown() {
  const LevelKind* kind = Loaded();
  return kind == nullptr || kind->m_ShowsBoardHud;
}

bool LevelKind::UpgradesShown() {
  const LevelKind* kind = Loaded();
  // m_ShowsUpgrades matters only with the board HUD off: false and true still shows the cards.
  return kind == nullptr || kind->m_ShowsBoardHud || kind->m_ShowsUpgrades;
}

bool LevelKind::UpgradeOffered(const std::string& _propertyId) {
  const LevelKind* kind = Loaded();
  return kind == nullptr || std::find(kind->m_UnofferedUpgrades.begin(), kind->m_UnofferedUpgrades.end(),
                                      _propertyId) == kind->m_UnofferedUpgrades.end();
}

std::string LevelKind::HintOr(const std::string& _boardHint) {
  const LevelKind* kind = Loaded();
  // An empty m_Hint counts as none, so a level cannot blank the line.
  return kind != nullptr && !kind->m_Hint.empty() ? kind->m_Hint : _boardHint;
}

}  // namespace Zarvo::Core
