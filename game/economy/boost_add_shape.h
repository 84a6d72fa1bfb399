#pragma once

#include <array>

#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/base_boost.h"
#include "game/kit/core_button.h"

namespace Zarvo::Game {
class GearTemplate;
}

namespace Zarvo::UI {

// A free gear for a video, always on offer: the offered gear is re-rolled every
// m_BoostAddShapeRepeatRate seconds (and after each one granted) from the levels a little below the
// best gear on the board. It can be taken only while an inventory slot is free.
class Boost_AddShape : public BaseBoost {
 public:
  Engine::Ref<Engine::SceneObject> m_SkinContainer;
  Engine::Ref<CoreButton> m_Button;
  Engine::Ref<Engine::UI::Slider> m_Slider;
  // [0] shown while an inventory slot is free, [1] while none is.
  std::array<Engine::Ref<Engine::SceneObject>, 2> m_States;
  Engine::Ref<Engine::UI::Text> m_TimerText;
  Engine::Ref<Engine::FeedbackSequence> m_SkinChangeFeedbacks;
  Engine::Ref<Game::GearTemplate> m_CurrentShape;
  float m_BoostTimer = 0.0F;
  CountedClock m_RerollClock;

  void Setup() override;
  void Show() override;
  void Hide() override;
  void OnClickAction() override;
  void BoostActive() override;

  // Re-rolls the offered gear and restarts the timer.
  void Customize();
  void ClearCustomize();
  void CheckTimer();

  // The pack index bound for a board whose best gear has level _highest: the offer is drawn from
  // 0 to the bound - 1 (0 alone when the bound is 0).
  static int PickBound(int _highest, int _maxRange, int _packCount);

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::UI
