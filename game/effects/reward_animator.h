#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/tween/keyed_curve.h"
#include "engine/ui/text.h"
#include "game/effects/object_pooler.h"

namespace Zarvo::Game {

// The end-of-level reward effect: a burst of coins pops out around a spawn point, then the coins fly
// one after another to a target point, while a text counts the level's coins up from 0. Every wait
// and every move runs in game time.
//
// Positions are compared as transforms: the spawn point, the target point and the pool's copies
// should share one frame (siblings, or the pool's waiting object under the spawn point's parent).
class RewardAnimator : public Engine::Component {
 public:
  using Action = std::function<void()>;

  Engine::Ref<Engine::SceneObject> m_SpawnPoint;
  Engine::Ref<Engine::SceneObject> m_TargetPoint;
  // Its PoolSize is the number of coins of a burst.
  Engine::Ref<ObjectPooler> m_Pool;
  Engine::Ref<Engine::UI::Text> m_CurrencyAmountText;
  Engine::Ref<Engine::FeedbackSequence> m_SpawnFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_ReachTargetFeedback;
  float m_SpawnRadius = 150.0F;
  bool m_PrettyValue = true;
  // Coin scale along the flight, by its progress.
  Engine::KeyedCurve m_ScaleCurve = Engine::KeyedCurve::Through({{0.0F, 1.0F}, {1.0F, 0.6F}});
  float m_MoveRadiusSpeed = 3.0F;
  float m_MoveTargetSpeed = 2.0F;
  float m_CurrencyUpdateSpeed = 1.0F;
  float m_BeforeSpawnDelay = 0.0F;
  float m_PerCurrencyDelay = 0.02F;
  float m_CurrencyUpdateDelay = 1.0F;

  void StartAnim(Action _onStart, Action _onComplete);
  // The start action runs when the first coin has been sent on its way, the complete action when
  // the last one has arrived and the burst went back to the pool. Either may be empty.
  Engine::Routine DOSpawnCurrency(Action _onStart, Action _onComplete);
  Engine::Routine DOUpdateCurrencyText();
  Engine::Routine DOAnim(Engine::Ref<Engine::SceneObject> _coin, float _delay);
  Engine::Routine DOMoveToRadius(Engine::Ref<Engine::SceneObject> _coin, float _delay);
  Engine::Routine DOMoveToTarget(Engine::Ref<Engine::SceneObject> _coin, float _delay);

  // The counting text for an amount, in whole coins: the abbreviated form or the whole number
  // ("0" for nothing).
  static std::string CurrencyText(float _amount, bool _pretty);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float FrameTime() const;

  Engine::RoutineHandle m_TextRoutine;
};

}  // namespace Zarvo::Game
