#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/core/event_payload.h"
#include "game/economy/base_boost.h"
#include "game/economy/base_boost_controller.h"

namespace Zarvo::UI {

// The boost buttons of the game screen: it keeps a save record for each, makes a countdown
// indicator for every boost taken, and answers whether a popup is open or a boost is running.
class BoostController : public BaseBoostController {
 public:
  Engine::Ref<Engine::SceneObject> m_IndicatorsPlaceholder;
  // Every boost button of the screen, in editor order.
  std::vector<Engine::Ref<BaseBoost>> m_BoostButtons;
  // The indicator copied for each active boost; its copy carries a BoostIndicator.
  Engine::Template m_RefBoostIndicator;

  // Adds a save record (shown and active counts 0) for every button without one, matched by id;
  // existing records are kept.
  void Setup() override;
  bool IsActivePopUp() const;
  bool IsActiveBoost() const;
  bool HasActiveIndicator() const override { return IsActiveBoost(); }

  void OnBoostActive(const Managers::EventPayload& _payload);
  void OnBoostDeActive(const Managers::EventPayload& _payload);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zarvo::UI
