#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/data/callback_list.h"
#include "game/shapeboard/base_slot.h"

namespace Zarvo::Game {

class ShapeModifier;
class Slot_Inner;

// A slot of the bottom row or the left column. Its rotor turns all the time and the shape on it
// follows; it tells the crossings of its line when a shape arrives or leaves, and it is shown and
// usable exactly while some crossing of its line is unlocked.
class Slot_Main : public BaseSlot {
 public:
  static constexpr float kDegreesPerSecond = 50.0F;

  Data::CallbackList<> m_OnPlaced;
  Data::CallbackList<> m_OnEmpty;
  Engine::Ref<ShapeModifier> m_Modifier;
  Engine::Ref<Engine::SceneObject> m_RotateObjects;
  std::vector<Engine::Ref<Slot_Inner>> m_RelatedInnerSlots;

  // The crossings of its line among _slots: same x on the bottom row, same y on the left column.
  void FindRelatedSlots(const std::vector<Engine::Ref<Slot_Inner>>& _slots);
  void StateChecker();
  void SetModifier();

  void SetState(int _index, bool _isStartCall) override;
  void Place(BaseShape& _shape) override;
  void EmptyIt() override;

 protected:
  void OnEnable() override {}
  void OnDisable() override {}
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
