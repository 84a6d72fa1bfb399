#pragma once

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/event_payload.h"

namespace Zarvo::Game {

// What the camera resizer reads of a shape-board slot that was unlocked; the shape board's slots
// implement it, the gear board's do not (their unlocks are ignored here).
class UnlockedSlotInfo {
 public:
  virtual ~UnlockedSlotInfo() = default;
  virtual const std::string& GetUnlockedSlotId() const = 0;
};

// Widens the camera framing and moves the background in steps as given shape-board slots unlock.
class CameraResizer : public Engine::Component {
 public:
  struct Trigger {
    std::string m_UnlockSlotId = "Slot_";
    float m_CameraGroupFramingSize = 0.5F;
    float m_bgPosY = 1.0F;
  };

  std::vector<Trigger> m_Triggers;
  // Frames the camera's target group; each trigger sets its framing share.
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  Engine::Ref<Engine::SceneObject> M_BG;

  bool IsAvailableTrigger(const std::string& _id) const { return GetTrigger(_id) != nullptr; }
  const Trigger* GetTrigger(const std::string& _id) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSlotStateUnlock(const Managers::EventPayload& _payload);
};

}  // namespace Zarvo::Game
