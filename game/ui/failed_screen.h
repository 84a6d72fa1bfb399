#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/effects/reward_animator.h"
#include "game/kit/core_button.h"
#include "game/ui/currency_bar.h"
#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// The end of a lost level: after two seconds the player may revive for a rewarded video (back to
// the duel) or restart the level, keeping the coins earned in it.
class FailedScreen : public EventScreen<FailedScreen> {
 public:
  using EventScreen::Hide;
  using EventScreen::Show;

  Engine::Ref<Game::RewardAnimator> m_RewardAnimator;
  Engine::Ref<CurrencyBar> m_CurrencyBar;
  // Holds the return and restart buttons.
  Engine::Ref<Engine::SceneObject> m_RewardBox;
  // The revive, offered only while a video can be had, and its caption.
  Engine::Ref<CoreButton> m_BtnReturn;
  Engine::Ref<Engine::UI::Text> m_ReturnCaption;
  static constexpr std::string_view kReturnCaption = "\u25B6 REVIVE";

  FailedScreen();

  void Show() override;

  // The rewarded video "fail_revive": watched, play resumes; skipped or not shown, a restart.
  void OnClickReturnBtn();
  // Banks the level's coins and restarts the level.
  void OnClickRestartBtn();
  void StartReward(std::int64_t _reward);
  void StartRewardAndWait();

 protected:
  void OnUpdate() override;

 private:
  void Revive();
};

}  // namespace Zarvo::UI
