#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

class BaseSlot;

// The price tag of a slot that is for sale: look 0 when the coins suffice, 1 when they do not, 2
// for a free unlock by a rewarded video; with the buttons that unlock it.
class LockedAndForSaleState : public Engine::Component {
 public:
  static constexpr const char* kCoinSource = "Slot Unlock Button";
  static constexpr const char* kRewardedPlacement = "UnlockSlot";

  std::vector<Engine::Ref<Engine::SceneObject>> m_States;
  std::vector<Engine::Ref<Engine::WorldText>> m_CostTexts;
  Engine::Ref<BaseSlot> m_BaseSlot;

  void UpdateElements();
  void SetState(int _look);
  // Coins: charged only when the balance covers the price at the moment of the press.
  void BtnValidUnlock();
  void BtnFreeUnlock();

 protected:
  void OnStart() override;
  void OnUpdate() override { UpdateElements(); }
};

}  // namespace Zarvo::Game
