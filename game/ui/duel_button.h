#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/event_payload.h"
#include "game/kit/core_button.h"
#include "game/ui/screen_events.h"

namespace Zarvo::Game {
class Map;
}

namespace Zarvo::UI {

// The game screen's way into the duel: locked, showing the gear level that opens it, until the
// board holds a gear of that level; hidden while a speed boost runs.
class DuelButton : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<CoreButton> m_Button;
  Engine::Ref<Engine::UI::Text> m_LevelText;
  std::array<Engine::Ref<Engine::SceneObject>, 2> m_States;  // [0] locked, [1] unlocked

  DuelButton();

  // 1: unlocked and clickable; anything else: locked.
  void SetState(int _state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void OnBoostActiveSpeed(const Managers::EventPayload& _payload);
  void OnBoostDeActiveSpeed(const Managers::EventPayload& _payload);
  // The remote unlock level, or the default (within the pack) when the board's pack has no gear
  // that high; one warning per value.
  int UnlockLevel(const Game::Map* _map);

  ScreenEvents m_Events;
  int m_WarnedUnlockLevel = 0;
};

}  // namespace Zarvo::UI
