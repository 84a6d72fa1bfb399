#pragma once

#include "engine/core/component.h"

namespace Zarvo::UI {

// The HUD's shop button: there only when the remote configuration switches the shop on.
class ShopButton : public Engine::Component {
 public:
  void OnClick();

 protected:
  void OnStart() override;
};

}  // namespace Zarvo::UI
