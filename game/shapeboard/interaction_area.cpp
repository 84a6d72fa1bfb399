/*
 * Turns a purchase into a placed copy: OnEnable subscribes to the upgrades, the handler calls
 * CreateShape, which asks GetEmptySlot for a place, and OnDisable ends the subscription by its
 * stored id.
 */
#include "game/shapeboard/interaction_area.h"

#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/data/incremental_manager.h"
#include "game/shapeboard/base_shape.h"
#include "game/shapeboard/slot_merge.h"

namespace Zarvo::Game {

void InteractionArea::OnEnable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    m_UpgradeSubscription = upgrades->onPropertyUpgraded.Add(
        [this](const std::string& _id, IncrementalIdle::IncrementalValue /*_value*/) {
          if (_id == "Add") CreateShape();
        },
        this);
}

void InteractionArea::OnDisable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    upgrades->onPropertyUpgraded.Remove(m_UpgradeSubscription);
  m_UpgradeSubscription = 0;
}

Slot_Merge* InteractionArea::GetEmptySlot() const {
  for (const auto& ref : m_MergeSlots)
    if (Slot_Merge* slot = ref.Get(); slot != nullptr && slot->m_SubState == BaseSlot::SubState::Empty) return slot;
  return nullptr;
}

void InteractionArea::CreateShape() {
  Slot_Merge* slot = GetEmptySlot();
  // With no empty merge slot or no template set, the purchase leaves nothing here.
  if (slot == nullptr || !m_RefShape) return;
  Engine::SceneObject& copy = m_RefShape->Instantiate(GetWorld(), &slot->GetObject());
  // Only a BaseShape can be placed, so a copy without one is destroyed instead of staying under
  // the slot.
  if (auto* shape = copy.GetComponent<BaseShape>())
    slot->Place(*shape);
  else
    copy.Destroy();
}

}  // namespace Zarvo::Game
