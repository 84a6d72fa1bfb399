#pragma once

#include "game/data/player_data.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Testing {

// The level being played, past the tutorial, with every group of its map open and a gear on each
// grid slot (levels 1 to 8 in turn): the fullest board of the first map. Nothing when no map plays.
inline Game::Grid* FillActiveBoard() {
  const auto* controller = Game::MapController::Find();
  Game::Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
  if (map == nullptr || map->m_Grid.Get() == nullptr) return nullptr;
  if (Data::PlayerData* save = Data::PlayerData::Instance()) save->m_Data.m_isTutorialCompleted = true;
  Game::Grid* grid = map->m_Grid.Get();
  for (const auto& group : grid->m_GroupUnLockers) {
    group->SetState(Game::GroupUnLocker::State::Hide);
    group->UnlockAll();
  }
  int i = 0;
  for (const auto& slot : grid->m_Slots) {
    const int gearLevel = 1 + (i++ % 8);
    slot->CreateAndPlace(Game::GearPacks::TemplateAt(map->m_GearPackList.get(), gearLevel - 1)->GetId());
  }
  return grid;
}

}  // namespace Zarvo::Testing
