/*
 * Plays a list of steps, first setting them up if that has not happened yet. Steps before the
 * first active holding step start at once inside Play; that step and the ones after it run in a
 * routine that sleeps through each hold. Whether the sequence is playing is judged from an end
 * time worked out when the play begins, not by asking the steps.
 */
#include "engine/feedback/feedback_sequence.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Engine {

void FeedbackSequence::AddStep(FeedbackStep& _step) {
  _step.m_Host = this;
  m_Steps.emplace_back(&_step);  // set up by its first play when the sequence was initialised before
}

void FeedbackSequence::Initialization() {
  m_Initialized = true;
  for (const auto& ref : m_Steps)
    if (FeedbackStep* step = ref.Get()) step->Initialization(GetObject());
}

void FeedbackSequence::OnStart() {
  if (m_InitializeOnStart && !m_Initialized) Initialization();
}

void FeedbackSequence::OnEnable() {
  if (m_PlayOnEnable) Play();
}

FeedbackSequence::StepList FeedbackSequence::PlayOrder() const {
  // A copy, so steps added or a direction changed during a wait do not disturb the order of a play
  // under way.
  StepList order(m_Steps.begin(), m_Steps.end());
  if (m_Direction == Direction::Reversed) std::reverse(order.begin(), order.end());
  return order;
}

void FeedbackSequence::Play() { Play(GetTransform().GetPosition(), 1.0F); }

void FeedbackSequence::Play(const glm::vec3& _position, float _intensity) {
  if (!m_Initialized) Initialization();
  if (m_HeldPlay.m_Id != 0) StopRoutine(m_HeldPlay);  // a new play replaces the waits of the last one
  m_HeldPlay = {};
  m_PlayEnd = GetWorld().GetTime().GameTime() + GetTotalDuration();
  const StepList order = PlayOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    FeedbackStep* step = order[i].Get();
    if (step == nullptr) continue;
    // An inactive wait must not hold the others, so it falls through to Play, which ignores it.
    if (step->HoldsSequence() && step->m_Active) {
      // The rest waits in a routine; everything up to here has played at once.
      m_HeldPlay = StartRoutine(PlayHeldSteps(order, i, _position, _intensity));
      return;
    }
    step->Play(_position, _intensity);
  }
}

Routine FeedbackSequence::PlayHeldSteps(StepList _steps, std::size_t _from,
                                        glm::vec3 _position, float _intensity) {
  // Starts at the holding step itself, which Play has not played yet.
  for (std::size_t i = _from; i < _steps.size(); ++i) {
    FeedbackStep* step = _steps[i].Get();
    if (step == nullptr) continue;
    if (step->HoldsSequence()) {
      if (!step->m_Active) continue;
      step->Play(_position, _intensity);
      // The initial delay counts too, since the step's own play returns at once and its effect
      // begins only after that delay.
      const float hold = step->m_Timing.m_InitialDelay + step->FeedbackDuration();
      if (hold > 0.0F) co_await WaitSeconds{hold};
      continue;
    }
    step->Play(_position, _intensity);
  }
  m_HeldPlay = {};
}

void FeedbackSequence::Stop() {
  if (m_HeldPlay.m_Id != 0) StopRoutine(m_HeldPlay);
  m_HeldPlay = {};
  m_PlayEnd = -1.0;
  const glm::vec3 position = GetTransform().GetPosition();
  for (const auto& ref : m_Steps)
    if (FeedbackStep* step = ref.Get()) step->Stop(position, 1.0F);
}

void FeedbackSequence::Reset() {
  for (const auto& ref : m_Steps)
    if (FeedbackStep* step = ref.Get()) step->Reset();
}

bool FeedbackSequence::IsPlaying() const { return GetWorld().GetTime().GameTime() < m_PlayEnd; }

float FeedbackSequence::GetTotalDuration() const {
  float start = 0.0F;  // when the next step begins
  float end = 0.0F;
  for (const auto& ref : PlayOrder()) {
    const FeedbackStep* step = ref.Get();
    if (step == nullptr || !step->m_Active) continue;
    // A 0.2 s move, a 0.5 s wait and a 0.3 s fade give ends of 0.2, 0.5 and 0.8: the wait shifts
    // the fade's start to 0.5, so the total is 0.8.
    const float stepEnd = start + step->m_Timing.m_InitialDelay + step->FeedbackDuration();
    end = std::max(end, stepEnd);
    if (step->HoldsSequence()) start = stepEnd;
  }
  return end;
}

}  // namespace Engine
