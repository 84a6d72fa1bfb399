#pragma once

#include "game/runner/interactable.h"

namespace Zarvo::RunnerGenerator {

// A track object that acts on the runner passing through it for a while.
class BaseEffector : public Interactable {
 public:
  float m_EffectDuration = 1.0F;
};

class JumpEffector : public BaseEffector {
 public:
  float m_JumpHeight = 2.0F;
  void OnInteraction(Engine::Collider& _collider) override;
};

class FlyEffector : public BaseEffector {
 public:
  float m_JumpHeight = 3.0F;
  bool m_Recover = true;
  void OnInteraction(Engine::Collider& _collider) override;
};

class SpeedEffector : public BaseEffector {
 public:
  enum class Operator { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Equality = 4 };

  float m_Speed = 1.0F;
  bool m_Continuous = false;
  Operator m_Operator = Operator::Add;

  void OnInteraction(Engine::Collider& _collider) override;
  // The speed the runner gets; a division by 0 (or a result that is not a number) keeps its speed.
  virtual float GetSpeed(const Runner& _runner) const;
};

}  // namespace Zarvo::RunnerGenerator
