/*
 * Maps the state chosen for a play, stop or reset onto the target's active flag; only a play takes
 * the sequence's direction into account.
 */
#include "engine/feedback/feedback_set_active.h"

namespace Engine {

void FeedbackSetActive::Apply(State _state, bool _reversed) {
  SceneObject* target = m_TargetObject.Get();
  if (target == nullptr) return;
  switch (_state) {
    case State::Unchanged: break;
    case State::Active: target->SetActive(!_reversed); break;
    case State::Inactive: target->SetActive(_reversed); break;
    // A flip is its own opposite, so _reversed has no say here.
    case State::Toggle: target->SetActive(!target->IsActiveSelf()); break;
  }
}

void FeedbackSetActive::OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) { Apply(m_StateOnPlay, IsReversed()); }

void FeedbackSetActive::OnStop(const glm::vec3& /*_position*/, float /*_intensity*/) {
  if (m_Active) Apply(m_StateOnStop, false);
}

void FeedbackSetActive::OnReset() {
  if (m_Active) Apply(m_StateOnReset, false);
}

}  // namespace Engine
