#pragma once

#include "engine/core/scene_object.h"
#include "game/kit/screen.h"

namespace Zarvo::UI {

class RewardedStatePopUp;

// The always-visible overlay of the ads: the strip kept free under the banner, and the notice
// that no rewarded video is ready.
class AdsScreen : public Screen<AdsScreen> {
 public:
  Engine::Ref<Engine::SceneObject> m_BannerLine;
  Engine::Ref<RewardedStatePopUp> m_RewardStatePopup;

  void SetBannerLine(bool _visible);

 protected:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace Zarvo::UI
