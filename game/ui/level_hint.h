#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace Zarvo::UI {

// The line under TAP TO PLAY: the loaded level kind's own hint, or the gear board's, each time the
// screen shows.
class LevelHint : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_Text;
  std::string m_BoardHint;

 protected:
  void OnEnable() override;
};

}  // namespace Zarvo::UI
