#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/block_pool.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_step.h"

namespace Engine {

// A list of feedback steps played by one call. Steps play in list order (the reverse when the
// sequence plays reversed, each step then playing its effect backwards); a step that holds the
// sequence (a wait) delays the steps after it, the others all start at once, each after its own
// initial delay.
class FeedbackSequence : public Component {
 public:
  enum class Direction { Normal, Reversed };

  Direction m_Direction = Direction::Normal;
  bool m_PlayOnEnable = false;
  bool m_InitializeOnStart = true;
  float m_DurationMultiplier = 1.0F;  // applied to the durations of the steps

  // A new step on this sequence's object, appended to the list.
  template <class T, class... Args>
  T& AddStep(Args&&... _args) {
    T& step = GetObject().AddComponent<T>(std::forward<Args>(_args)...);
    AddStep(step);
    return step;
  }
  // Appends a step that lives on another object. A step added after the sequence was initialised is
  // initialised by its first play.
  void AddStep(FeedbackStep& _step);
  const std::vector<Ref<FeedbackStep>>& GetSteps() const { return m_Steps; }

  void Initialization();
  // At this sequence's position, intensity 1.
  void Play();
  void Play(const glm::vec3& _position, float _intensity = 1.0F);
  void Stop();
  void Reset();

  bool IsInitialized() const { return m_Initialized; }
  // True from a play until the last step's effect has ended.
  bool IsPlaying() const;
  // From the play call to the end of the last effect: initial delays, waits and durations.
  float GetTotalDuration() const;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  // A play's own copy of the steps in play order, from the pool: sequences play every second.
  using StepList = std::vector<Ref<FeedbackStep>, PoolAllocator<Ref<FeedbackStep>>>;
  StepList PlayOrder() const;
  Routine PlayHeldSteps(StepList _steps, std::size_t _from, glm::vec3 _position,
                        float _intensity);

  std::vector<Ref<FeedbackStep>> m_Steps;
  RoutineHandle m_HeldPlay;
  double m_PlayEnd = -1.0;
  bool m_Initialized = false;
};

}  // namespace Engine
