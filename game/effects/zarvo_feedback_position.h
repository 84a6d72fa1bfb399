#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_step.h"
#include "engine/tween/keyed_curve.h"

namespace Zarvo::Feedbacks {

// Moves one or several objects, one after another: from A to B along a curve, along per-axis offset
// curves, to a destination, or between random points.
class ZarvoFeedbackPosition : public Engine::FeedbackStep {
 public:
  enum class Modes { AtoB = 0, AlongCurve = 1, ToDestination = 2, RandomDestination = 3, RandomAtoB = 4 };
  enum class TimeScales { Scaled = 0, Unscaled = 1 };
  enum class Spaces { World = 0, Local = 1, InterfaceRect = 2 };

  ZarvoFeedbackPosition();

  std::vector<Engine::Ref<Engine::SceneObject>> AnimatePositionTargets;
  Modes Mode = Modes::AtoB;
  TimeScales TimeScale = TimeScales::Scaled;
  Spaces Space = Spaces::World;
  float AnimatePositionDuration = 0.2F;
  float AnimateDurationBetweenTargets = 0.2F;
  Engine::KeyedCurve AnimatePositionCurve;
  float RemapCurveZero = 0.0F;
  float RemapCurveOne = 1.0F;
  bool AnimateX = false;
  bool AnimateY = false;
  bool AnimateZ = false;
  Engine::KeyedCurve AnimatePositionCurveX;
  Engine::KeyedCurve AnimatePositionCurveY;
  Engine::KeyedCurve AnimatePositionCurveZ;
  bool AllowAdditivePlays = false;
  bool SetInactiveOnFinish = false;
  bool ResetPositionOnFinish = false;
  bool RelativePosition = true;
  glm::vec3 InitialPosition{0.0F};
  glm::vec3 DestinationPosition{1.0F};
  glm::vec3 MinPosition{1.0F};
  glm::vec3 MaxPosition{1.0F};
  Engine::Ref<Engine::SceneObject> InitialPositionTransform;
  Engine::Ref<Engine::SceneObject> DestinationPositionTransform;
  // Raised once per target, after its move has started (and the stagger has passed).
  std::vector<std::function<void()>> OnObjReached;

  float FeedbackDuration() const override;
  glm::vec3 RandomInitialPosition() const;
  glm::vec3 RandomDestinationPosition() const;

  void DeterminePositions();
  virtual Engine::Routine MoveAlongCurve(int _index, glm::vec3 _start, float _duration, float _intensityMultiplier);
  virtual void ComputeNewCurvePosition(int _index, glm::vec3 _start, float _percent, float _intensityMultiplier);
  // _curve may be null: the target then stays where the last move put it until the end.
  virtual Engine::Routine MoveFromTo(int _index, glm::vec3 _a, glm::vec3 _b, float _duration,
                                     const Engine::KeyedCurve* _curve);
  virtual glm::vec3 GetPosition(const Engine::SceneObject& _target) const;
  virtual void SetPosition(int _index, const glm::vec3& _position);

 protected:
  void OnInitialization(Engine::SceneObject& _owner) override;
  void OnPlay(const glm::vec3& _position, float _intensity) override;
  void OnReset() override;
  void OnDisable() override;

  Engine::Routine DoAnimate(float _intensity);
  void Animate(int _index, float _intensity);

 private:
  Engine::SceneObject* Target(int _index) const;
  bool IsMoving(int _index) const;
  float FrameTime() const;
  // Keeps the working arrays as long as the target list (it may grow after initialisation).
  void SizeArrays();
  void EndMove(int _index);

  std::vector<glm::vec3> m_NewPositions;
  std::vector<Engine::Ref<Engine::Component>> m_RectTransforms;  // the interface rectangles, in that space
  std::vector<glm::vec3> m_InitialPositions;
  std::vector<glm::vec3> m_DestinationPositions;
  std::vector<Engine::RoutineHandle> m_Coroutines;  // the running guarded move of each target
};

}  // namespace Zarvo::Feedbacks
