#pragma once

#include <string_view>

#include "engine/ui/text.h"
#include "game/kit/core_button.h"

namespace Engine {
class World;
}

namespace Zarvo::UI {

// A button that only a rewarded video answers (revive, claim, save a name). While no video can be
// had it is greyed and its caption says so, standing, instead of the no-video notice answering
// every press; it comes back as soon as a video can be had.
class VideoOffer {
 public:
  static constexpr std::string_view kNoVideoCaption = "NO VIDEO";

  // Brings _button and its _caption up to date; _offered is the caption while a video can be had.
  // Returns whether one can.
  static bool Refresh(Engine::World& _world, CoreButton* _button, Engine::UI::Text* _caption,
                      std::string_view _offered);
};

}  // namespace Zarvo::UI
