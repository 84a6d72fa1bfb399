#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/incremental_value.h"

namespace Engine {
class Template;
}

namespace Zarvo::Game {

class Slot_Merge;

// Drops a copy of its shape into the first empty merge slot of its list on every "Add" purchase.
// The copy is not the board's: a board that delivers its own shapes has no area.
class InteractionArea : public Engine::Component {
 public:
  std::vector<Engine::Ref<Slot_Merge>> m_MergeSlots;
  std::shared_ptr<Engine::Template> m_RefShape;

  Slot_Merge* GetEmptySlot() const;
  void CreateShape();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t m_UpgradeSubscription = 0;
};

}  // namespace Zarvo::Game
