#pragma once

#include "engine/core/object.h"
#include "game/data/callback_list.h"
#include "game/shapeboard/base_slot.h"

namespace Zarvo::Game {

class Slot_Main;

// A crossing of a column and a row. It always holds an inner shape, linked to the main shapes of
// its column's and its row's main slots, and pays the crossing's income while it is unlocked and
// both main slots are full.
class Slot_Inner : public BaseSlot {
 public:
  Slot_Inner() { m_Type = Type::Inner; }

  Engine::Ref<Slot_Main> m_HorizontalSlot;  // its column's slot on the bottom row
  Engine::Ref<Slot_Main> m_VerticalSlot;    // its row's slot on the left column

  // Income x (horizontal shape's income + vertical shape's income), once.
  void EarnCurrency();
  // The amount one payment brings now; 0 when it would not pay.
  float PaymentIncome() const;

  void SetState(int _index, bool _isStartCall) override;
  void Place(BaseShape& _shape) override { BaseSlot::Place(_shape); }
  void EmptyIt() override { BaseSlot::EmptyIt(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override {}

 private:
  void OnHorizontalPlaced();
  void OnHorizontalEmpty();
  void OnVerticalPlaced();
  void OnVerticalEmpty();

  using Id = Data::CallbackList<>::Id;
  Id m_HorizontalPlacedId = 0;
  Id m_HorizontalEmptyId = 0;
  Id m_VerticalPlacedId = 0;
  Id m_VerticalEmptyId = 0;
};

}  // namespace Zarvo::Game
