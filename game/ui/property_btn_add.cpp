#include "game/ui/property_btn_add.h"

#include <string>

#include "game/core/logger.h"
#include "game/data/incremental_property.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/kit/gear_badge.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_template.h"

namespace Zarvo::UI {

namespace {

}  // namespace

bool PropertyBtn_Add::CanDeliverGear() const {
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  const IncrementalIdle::IncrementalValue* next = property != nullptr ? property->GetNextValue() : nullptr;
  // A shape board takes the piece of the level being played instead.
  const auto* level = Managers::LevelManager::Instance();
  if (const Game::GridController* shapes = level != nullptr ? level->m_GridController.Get() : nullptr)
    return next != nullptr && shapes->CanDeliverShape(next->m_Value);
  if (Game::MapController::Find() == nullptr) return true;
  const Game::Map* map = Game::MapController::FindActiveMap();
  const Game::Grid* grid = map != nullptr ? map->m_Grid.Get() : nullptr;
  if (next == nullptr || grid == nullptr || grid->GetEmptyMergeSlot() == nullptr) return false;
  return Game::GearPacks::TemplateAt(map->m_GearPackList.get(), next->PackIndex()) != nullptr;
}

void PropertyBtn_Add::OnStart() {
  PropertyBtn::OnStart();
  CheckNextCircle();
}

void PropertyBtn_Add::UpdateState() {
  PropertyBtn::UpdateState();
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  // The level of the gear a purchase adds: a ladder value between two levels gives the lower one.
  if (const IncrementalIdle::IncrementalValue* next = property != nullptr ? property->GetNextValue() : nullptr)
    UpdateValueTexts("LEVEL " + std::to_string(next->PackIndex() + 1));
}

void PropertyBtn_Add::IncrementValue(bool _isRewarded) {
  // Coins (or a watched video) must never buy a gear that does not arrive.
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  const IncrementalIdle::IncrementalValue* next = property != nullptr ? property->GetNextValue() : nullptr;
  if (next != nullptr && !CanDeliverGear()) {
    Core::Logger::LogWarning("PropertyBtn_Add",
                             "Add refused: the board cannot take a level " + std::to_string(next->PackIndex() + 1) +
                                 " gear");
    if (!m_AutoUpdate) UpdateState();
    return;
  }
  PropertyBtn::IncrementValue(_isRewarded);
  CheckNextCircle();
}

void PropertyBtn_Add::CheckNextCircle() {
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  const IncrementalIdle::IncrementalValue* next = property != nullptr ? property->GetNextValue() : nullptr;
  if (next == nullptr) return;
  const int index = next->PackIndex();
  // On a shape board the purchase brings the shape of that level.
  const auto* levelManager = Managers::LevelManager::Instance();
  if (const Game::GridController* shapes = levelManager != nullptr ? levelManager->m_GridController.Get() : nullptr) {
    if (index < 0 || index >= static_cast<int>(shapes->m_RefMainShapes.size())) return;
    for (const auto& ref : m_SkinContainers)
      if (Engine::SceneObject* container = ref.Get())
        if (GearBadge::MakeShape(*container, shapes->GetMainShape(index), {}) != nullptr) TintLikeTheButton();
    return;
  }
  const Game::Map* map = Game::MapController::FindActiveMap();
  // The gear a purchase adds is entry (value - 1) of the active map's pack.
  const Game::GearTemplate* gear =
      map != nullptr ? Game::GearPacks::TemplateAt(map->m_GearPackList.get(), index) : nullptr;
  if (gear != nullptr) CustomizeAllThemplates(gear);
}

void PropertyBtn_Add::CustomizeAllThemplates(const Game::GearTemplate* _gear) {
  for (const auto& ref : m_SkinContainers)
    if (Engine::SceneObject* container = ref.Get()) Customize(_gear, *container);
}

void PropertyBtn_Add::ClearCustomize(Engine::SceneObject& _container) { GearBadge::Clear(_container); }

void PropertyBtn_Add::Customize(const Game::GearTemplate* _gear, Engine::SceneObject& _container) {
  if (GearBadge::Make(_container, _gear) != nullptr) TintLikeTheButton();
}

// The button's current tint applies to a new badge too.
void PropertyBtn_Add::TintLikeTheButton() {
  if (CoreButton* button = m_Btn.Get())
    button->ApplyState(button->IsInteractable() ? button->m_Colors.m_NormalColor : button->m_Colors.m_DisabledColor);
}

}  // namespace Zarvo::UI
