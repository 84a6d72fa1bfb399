/*
 * Links a slot to its four neighbours and works out its power from theirs. OnStart finds the
 * neighbours by coordinate; CheckPowerActive then reads their stored power states, so power starts
 * at a full head slot and passes from one full slot to the next. Because stored states are read,
 * the result depends on the order in which slots are evaluated. OnUpdate shows the current state
 * through the two display objects.
 */
#include "game/gearboard/grid_slot.h"

#include <array>
#include <cmath>

#include "engine/core/scene_object.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"

namespace Zarvo::Game {

// Slot (2, 1) looks for (3, 1), (2, 0), (1, 1) and (2, 2); a side with no slot gets no entry.
// Entries are appended without clearing the list, so a second call would list the neighbours
// twice. Coordinates are compared exactly, as floats.
void GridSlot::CheckNeightboorSlots() {
  const Map* map = m_ParentMap.Get();
  const Grid* grid = map != nullptr ? map->m_Grid.Get() : nullptr;
  if (grid == nullptr) return;
  const float x = m_Coordinate.x;
  const float y = m_Coordinate.y;
  const std::array<std::pair<glm::vec2, Gear::Direction>, 4> sides{{{{x + 1.0F, y}, Gear::Direction::Right},
                                                                    {{x, y - 1.0F}, Gear::Direction::Bottom},
                                                                    {{x - 1.0F, y}, Gear::Direction::Left},
                                                                    {{x, y + 1.0F}, Gear::Direction::Up}}};
  for (const auto& [coordinate, direction] : sides) {
    for (const auto& ref : grid->m_Slots) {
      GridSlot* slot = ref.Get();
      if (slot != nullptr && slot->m_Coordinate == coordinate) {
        m_NeightboorSlots.push_back({direction, slot});
        break;
      }
    }
  }
}

void GridSlot::CheckPowerActive() {
  if (m_State != State::Unlocked) {
    m_PowerState = PowerState::Deactive;
  } else if (m_SubState == SubState::Full) {
    m_PowerState = m_isHeadSlot || IsAvailablePowerActiveNeightboor() ? PowerState::Active : PowerState::Deactive;
  } else {
    // An empty slot beside an Active one becomes Waiting, even if it is a head slot. Waiting does
    // not count as power for its neighbours, so the chain stops here until the slot is filled.
    m_PowerState = IsAvailablePowerActiveNeightboor() ? PowerState::Waiting : PowerState::Deactive;
  }
}

bool GridSlot::IsAvailablePowerActiveNeightboor() const {
  for (const NeightbootSlot& neighbour : m_NeightboorSlots)
    if (const GridSlot* slot = neighbour.m_Slot.Get(); slot && slot->m_PowerState == PowerState::Active) return true;
  return false;
}

bool GridSlot::IsPrioritySlotPowerActive() const {
  const GridSlot* priority = m_PriorityGridSlot.Get();
  return priority == nullptr || priority->m_PowerState == PowerState::Active;
}

// Sides are tried in an order set by the row's parity. With power on the left and below, a slot at
// y = 1 takes the left neighbour, while one at y = 2 takes the lower one. Null means no neighbour
// is Active.
GridSlot* GridSlot::GetBestGridSlot(bool /*_reverse*/) const {
  using Direction = Gear::Direction;
  static constexpr std::array<Direction, 4> kOddRow{Direction::Left, Direction::Bottom, Direction::Right,
                                                    Direction::Up};
  static constexpr std::array<Direction, 4> kEvenRow{Direction::Right, Direction::Bottom, Direction::Left,
                                                     Direction::Up};
  const bool odd = std::fmod(m_Coordinate.y, 2.0F) != 0.0F;
  for (const Direction direction : odd ? kOddRow : kEvenRow)
    for (const NeightbootSlot& neighbour : m_NeightboorSlots) {
      GridSlot* slot = neighbour.m_Slot.Get();
      if (neighbour.m_Direction == direction && slot != nullptr && slot->m_PowerState == PowerState::Active)
        return slot;
    }
  return nullptr;
}

void GridSlot::EmptyIt() {
  // Read before the base call, which may change the sub-state.
  const bool wasFull = m_SubState == SubState::Full;
  BaseGridSlot::EmptyIt();
  if (wasFull) m_PowerState = PowerState::Deactive;
}

void GridSlot::OnStart() { CheckNeightboorSlots(); }

void GridSlot::OnUpdate() {
  BaseGridSlot::OnUpdate();
  if (Engine::SceneObject* active = testObj.Get()) active->SetActive(m_PowerState == PowerState::Active);
  if (Engine::SceneObject* waiting = testObj2.Get()) waiting->SetActive(m_PowerState == PowerState::Waiting);
}

}  // namespace Zarvo::Game
