#pragma once

#include "engine/core/object.h"
#include "game/shapeboard/base_slot.h"

namespace Zarvo::Game {

class ShapeModifier;

// A waiting place for a new shape; its factors apply once, when a main shape arrives.
class Slot_Merge : public BaseSlot {
 public:
  Slot_Merge() { m_Type = Type::Merge; }

  Engine::Ref<ShapeModifier> m_Modifier;

  void SetState(int _index, bool _isStartCall) override { BaseSlot::SetState(_index, _isStartCall); }
  void Place(BaseShape& _shape) override;
  void EmptyIt() override { BaseSlot::EmptyIt(); }

 protected:
  void OnEnable() override {}
  void OnDisable() override {}
  void OnStart() override {}
};

}  // namespace Zarvo::Game
