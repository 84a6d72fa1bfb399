#pragma once

#include <cstdint>
#include <vector>

#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/gear.h"

namespace Zarvo::Game {

class GridSlot;

// A neighbour of a grid slot and the side of the slot it lies on.
struct NeightbootSlot {
  Gear::Direction m_Direction = Gear::Direction::Up;
  Engine::Ref<GridSlot> m_Slot;
};

// A slot of the board: it knows its four neighbours and carries the power state that the grid
// computes, which decides whether its gear earns and which way it faces.
class GridSlot : public BaseGridSlot {
 public:
  enum class PowerState : std::int32_t { Deactive = 0, Waiting = 1, Active = 2 };

  bool m_isHeadSlot = false;
  Engine::Ref<Engine::SceneObject> testObj;   // shown while Active
  Engine::Ref<Engine::SceneObject> testObj2;  // shown while Waiting
  Engine::Ref<GridSlot> m_PriorityGridSlot;
  PowerState m_PowerState = PowerState::Deactive;
  std::vector<NeightbootSlot> m_NeightboorSlots;

  GridSlot() { m_SlotType = SlotType::GridSlot; }

  void CheckNeightboorSlots();
  void CheckPowerActive();
  bool IsAvailablePowerActiveNeightboor() const;
  bool IsPrioritySlotPowerActive() const;
  // The powered neighbour this slot's gear takes its turn from; the flag changes nothing.
  GridSlot* GetBestGridSlot(bool _reverse) const;

  void EmptyIt() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
