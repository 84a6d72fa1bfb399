#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "game/ui/property_btn.h"

namespace Zarvo::Game {
class GearTemplate;
}

namespace Zarvo::UI {

// The add-gear upgrade: disabled (and refusing a purchase) while the gear board cannot take the gear
// it would buy, and showing in its skin containers the gear that the next purchase adds.
class PropertyBtn_Add : public PropertyBtn {
 public:
  std::vector<Engine::Ref<Engine::SceneObject>> m_SkinContainers;

  void UpdateState() override;
  void IncrementValue(bool _isRewarded) override;

  // Shows the gear of the next purchase's level (the property's next value) in every container.
  void CheckNextCircle();
  void CustomizeAllThemplates(const Game::GearTemplate* _gear);
  void ClearCustomize(Engine::SceneObject& _container);
  // A badge of the gear: its colour and level.
  void Customize(const Game::GearTemplate* _gear, Engine::SceneObject& _container);

  // Whether the next purchase can deliver its gear: on a gear board, the active map must have a grid
  // with a free inventory slot and a pack holding the gear of the next step's value; on a shape
  // board, a free slot and a shape of that level. A level without either has nothing to say (true).
  bool CanDeliverGear() const;

 protected:
  void OnStart() override;
  // A bought gear would have nowhere to go: the card is not affordable whatever the coins.
  bool CanTakePurchase() const override { return CanDeliverGear(); }

 private:
  void TintLikeTheButton();
};

}  // namespace Zarvo::UI
