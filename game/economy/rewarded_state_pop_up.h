#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace Zarvo::UI {

// The short notice that no rewarded video is available; it hides itself after m_HideDelay seconds
// of game time.
class RewardedStatePopUp : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> m_Container;
  float m_HideDelay = 2.0F;
  float m_Time = 0.0F;

  void Show();

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::UI
