#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/core/event_payload.h"
#include "game/kit/tutorial.h"

namespace Zarvo::UI {

// The hint of one tutorial step: its own object (with the pointing hand, say) and, when a hint index
// is set, the one child of the hints placeholder that says what to do.
class TutorialObject : public Tutorial {
 public:
  using Tutorial::Hide;
  using Tutorial::Show;

  // -1: no particular hint of the placeholder.
  int m_HintIndex = -1;
  // Its children are the alternative hints.
  Engine::Ref<Engine::SceneObject> m_HintsPlaceholder;

  // Listens to the tutorial manager's "OnTutorialShow" and "OnTutorialHide" for this hint's id.
  void Setup() override;
  void Show(const Managers::EventPayload& _payload);
  void Hide(const Managers::EventPayload& _payload);

  void ShowTutorial();
  void HideTutorial();
  // A short pulse of the hint shown, to say "this first" when the player touches something else.
  void Nudge();

 private:
  bool IsForMe(const Managers::EventPayload& _payload) const;

  bool m_WarnedHintIndex = false;
};

}  // namespace Zarvo::UI
