#include "game/economy/ads_screen.h"

#include "game/economy/ads_manager.h"

namespace Zarvo::UI {

void AdsScreen::SetBannerLine(bool _visible) {
  if (auto* line = m_BannerLine.Get()) line->SetActive(_visible);
}

void AdsScreen::OnEnable() {
  Screen<AdsScreen>::OnEnable();
  const auto* manager = Managers::AdsManager::Instance();
  SetBannerLine(manager != nullptr && manager->m_IsAdsActive);
}

void AdsScreen::OnStart() {
  Screen<AdsScreen>::OnStart();
  // The content shows whatever the screen's visibility: it is always there.
  if (Engine::SceneObject* content = GetContentRoot()) content->SetActive(true);
}

}  // namespace Zarvo::UI
