#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"

namespace Zarvo::Core {

// A scene's designer may leave any of its references empty: these act on a set reference and do
// nothing on an empty one.
inline void Play(const Engine::Ref<Engine::FeedbackSequence>& _feedback) {
  if (Engine::FeedbackSequence* feedback = _feedback.Get()) feedback->Play();
}

// A screen text or a world text.
template <class T>
void SetText(const Engine::Ref<T>& _text, std::string _value) {
  if (T* text = _text.Get()) text->SetText(std::move(_value));
}

// Shows or hides the object a component (a button, a panel) sits on.
template <class T>
void SetShown(const Engine::Ref<T>& _component, bool _shown) {
  if (T* component = _component.Get()) component->GetObject().SetActive(_shown);
}

}  // namespace Zarvo::Core
