#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/core/singleton_asset.h"

namespace Zarvo::UI {

// The first-play tutorial as a designer writes it (content/assets/tutorial.json): the hint texts and
// the steps, each with its hint, the event that ends it, the objects it leaves touchable, the gears
// it keeps in place and the pointing hand.
class TutorialSteps : public Core::Utilities::SingletonAsset<TutorialSteps> {
 public:
  struct Hand {
    int m_Type = -1;  // -1: no hand; else TutorialHandPositioner::Type (AtoB 0, A 1)
    std::string m_ObjectName_A;
    int m_Obj_A_Cam = 0;  // TutorialHandPositioner::Camera: MainCam 0, MergeSlotCam 1, UICam 2
    std::string m_ObjectName_B;
    int m_Obj_B_Cam = 0;
    ENGINE_FIELDS(m_Type, m_ObjectName_A, m_Obj_A_Cam, m_ObjectName_B, m_Obj_B_Cam)
  };
  struct Step {
    std::string m_Id;
    int m_HintIndex = -1;
    std::string m_CompleteEventName;
    std::vector<std::string> m_ActiveObjects;
    std::vector<std::string> m_LockedObjects;
    Hand m_Hand;
    // A buy step that waits for the coins: while this upgrade costs more than the player has, the
    // step shows the hint m_WaitHintIndex (its "{price}" and "{coins}" filled in) and no video is
    // offered.
    std::string m_WaitForProperty;
    int m_WaitHintIndex = -1;
    ENGINE_FIELDS(m_Id, m_HintIndex, m_CompleteEventName, m_ActiveObjects, m_LockedObjects, m_Hand, m_WaitForProperty,
                  m_WaitHintIndex)
  };

  std::vector<std::string> m_Hints;
  std::vector<Step> m_Steps;
  float m_StartDelay = 1.0F;
  // The reminder to tap for speed once the tutorial is done.
  std::string m_TapReminder = "TAP TO SPEED UP";
  float m_TapReminderDelay = 3.0F;
  ENGINE_FIELDS(m_Hints, m_Steps, m_StartDelay, m_TapReminder, m_TapReminderDelay)

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::UI
