/*
 * Shows and hides one tutorial hint when the event bus announces a tutorial step. Setup subscribes
 * to the two events; the payload overloads compare the id carried by the event with m_Id and hand
 * over to ShowTutorial or HideTutorial. Those switch the object itself and then the children of
 * the hints placeholder, where m_HintIndex picks the card to show.
 */
#include "game/ui/tutorial_object.h"

#include <string>

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"

namespace Zarvo::UI {

void TutorialObject::Setup() {
  // Never removed: a hint listens for the life of the bus (a dead one is skipped by the bus).
  Managers::EventManager::StartListening(
      Events::OnTutorialShow, Managers::EventListener::Of(this, static_cast<void (TutorialObject::*)(
                                                                     const Managers::EventPayload&)>(&TutorialObject::Show)));
  // The cast picks the payload overload, since the name Hide also covers the one without
  // parameters taken over from Tutorial.
  Managers::EventManager::StartListening(
      Events::OnTutorialHide, Managers::EventListener::Of(this, static_cast<void (TutorialObject::*)(
                                                                     const Managers::EventPayload&)>(&TutorialObject::Hide)));
}

bool TutorialObject::IsForMe(const Managers::EventPayload& _payload) const {
  const auto* id = Managers::GetValue<std::string>(_payload, std::string(Events::Keys::Id));
  // An event without a usable id matches no hint, rather than every hint.
  return id != nullptr && *id == m_Id;
}

void TutorialObject::Show(const Managers::EventPayload& _payload) {
  if (IsForMe(_payload)) ShowTutorial();
}

void TutorialObject::Hide(const Managers::EventPayload& _payload) {
  if (IsForMe(_payload)) HideTutorial();
}

void TutorialObject::ShowTutorial() {
  Show();
  Engine::SceneObject* hints = m_HintsPlaceholder.Get();
  // With index -1 only the object itself is shown, and the placeholder's children stay as they
  // are.
  if (hints == nullptr || m_HintIndex == -1) return;
  const auto count = static_cast<int>(hints->GetChildCount());
  if (m_HintIndex < 0 || m_HintIndex >= count) {
    if (!m_WarnedHintIndex)
      Core::Logger::LogWarning("Tutorial", "Hint " + std::to_string(m_HintIndex) + " of \"" + m_Id +
                                               "\" is not one of the " + std::to_string(count) + " hints; none shown");
    m_WarnedHintIndex = true;
  }
  // Turns on the chosen card and turns off its siblings. An index outside the range matches no
  // child: index 5 of 3 hints switches all three off.
  for (int i = 0; i < count; ++i) hints->GetChild(static_cast<std::size_t>(i)).SetActive(i == m_HintIndex);
}

void TutorialObject::Nudge() {
  Engine::SceneObject* hints = m_HintsPlaceholder.Get();
  if (hints == nullptr || m_HintIndex < 0 || m_HintIndex >= static_cast<int>(hints->GetChildCount())) return;
  Engine::SceneObject& card = hints->GetChild(static_cast<std::size_t>(m_HintIndex));
  auto& tweens = Engine::TweenService::Of(GetWorld());
  // An earlier pulse must stop before the scale is reset, or quick repeated nudges would work
  // against each other.
  tweens.Kill(card);
  card.GetTransform().SetLocalScale(glm::vec3(1.0F));
  // The callback runs after this method has returned, when the card may be gone, so it asks the
  // reference again.
  Engine::Ref<Engine::SceneObject> target(&card);
  tweens.Scale(card, glm::vec3(1.08F, 1.08F, 1.0F), 0.08F).SetClock(Engine::Tween::Clock::Real).OnComplete([target] {
    if (Engine::SceneObject* object = target.Get())
      Engine::TweenService::Of(object->GetWorld()).Scale(*object, glm::vec3(1.0F), 0.12F).SetClock(Engine::Tween::Clock::Real);
  });
}

void TutorialObject::HideTutorial() {
  Hide();
  // Clears every child, not just this hint's own card, and does so for index -1 too.
  if (Engine::SceneObject* hints = m_HintsPlaceholder.Get())
    for (std::size_t i = 0; i < hints->GetChildCount(); ++i) hints->GetChild(i).SetActive(false);
}

}  // namespace Zarvo::UI
