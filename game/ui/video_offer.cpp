/*
 * One check of video availability drives the button, the caption and the return value; either
 * pointer may be null.
 */
#include "game/ui/video_offer.h"

#include <string>

#include "game/services/rewarded_ads.h"

namespace Zarvo::UI {

bool VideoOffer::Refresh(Engine::World& _world, CoreButton* _button, Engine::UI::Text* _caption,
                         std::string_view _offered) {
  const bool video = Managers::RewardedAds::CanShow(_world);
  if (_button != nullptr) _button->SetInteractable(video);
  if (_caption != nullptr) {
    const std::string_view caption = video ? _offered : kNoVideoCaption;
    // An unchanged caption is not set again.
    if (_caption->GetText() != caption) _caption->SetText(std::string(caption));
  }
  return video;
}

}  // namespace Zarvo::UI
