/*
 * While enabled, listens for slot unlocks and looks the unlocked slot's id up among the configured
 * triggers. A match sets the camera's group framing size at once and slides the background to the
 * trigger's height; an unknown id changes nothing.
 */
#include "game/gearboard/camera_resizer.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"

namespace Zarvo::Game {

namespace {
constexpr float kBackgroundSeconds = 0.25F;
}

const CameraResizer::Trigger* CameraResizer::GetTrigger(const std::string& _id) const {
  // With duplicate ids the first trigger in the list wins.
  for (const Trigger& trigger : m_Triggers)
    if (trigger.m_UnlockSlotId == _id) return &trigger;
  return nullptr;
}

void CameraResizer::OnEnable() {
  Managers::EventManager::StartListening(Events::SlotStateUnlock,
                                         Managers::EventListener::Of(this, &CameraResizer::OnSlotStateUnlock));
}

void CameraResizer::OnDisable() {
  Managers::EventManager::StopListening(Events::SlotStateUnlock,
                                        Managers::EventListener::Of(this, &CameraResizer::OnSlotStateUnlock));
}

void CameraResizer::OnSlotStateUnlock(const Managers::EventPayload& _payload) {
  // The cast yields null both for a payload without a slot and for a slot that does not offer an
  // unlock id.
  const auto* slot = dynamic_cast<const UnlockedSlotInfo*>(
      Managers::GetObject<Engine::Object>(_payload, std::string(Events::Keys::Slot)));
  if (slot == nullptr) return;
  const Trigger* trigger = GetTrigger(slot->GetUnlockedSlotId());
  if (trigger == nullptr) return;
  if (Engine::VirtualCamera* camera = m_VCam.Get()) camera->SetGroupFramingSize(trigger->m_CameraGroupFramingSize);
  if (Engine::SceneObject* background = M_BG.Get()) {
    // Starting from the current position keeps x and z, so the slide is purely vertical.
    glm::vec3 to = background->GetTransform().GetLocalPosition();
    to.y = trigger->m_bgPosY;
    Engine::TweenService::Of(GetWorld()).LocalMove(*background, to, kBackgroundSeconds).SetLink(*this);
  }
}

}  // namespace Zarvo::Game
