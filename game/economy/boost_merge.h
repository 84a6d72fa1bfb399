#pragma once

#include <array>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/event_payload.h"
#include "game/data/game_data_boost.h"
#include "game/economy/base_boost.h"
#include "game/kit/core_button.h"

namespace Zarvo::Game {
class GearTemplate;
}

namespace Zarvo::UI {

// A gift after a big merge: when a merge makes a gear of m_BoostMinUnlockGearLevel or more, the
// gear one level below is offered once (by popup) for a video. A declined gift stays on the button
// (and in the save file) and is refreshed every m_BoostMergeOfferReloadTimer seconds. The gift goes
// into a free inventory slot only: while none is free it waits, and no gear is ever lost for it.
class Boost_Merge : public BaseBoost {
 public:
  using MergeRecord = Data::Local::BoostMergeData::Data;

  Engine::Ref<Engine::SceneObject> m_SkinContainer;
  // The button the gift is taken with: in view while a gift waits and its popup is closed.
  Engine::Ref<CoreButton> m_Button;
  // [0] shown while an inventory slot is free, [1] while none is.
  std::array<Engine::Ref<Engine::SceneObject>, 2> m_States;
  Engine::Ref<Engine::UI::Text> m_CaptionText;
  Engine::Ref<Game::GearTemplate> m_CurrentMergedGear;
  Engine::Ref<Game::GearTemplate> m_CurrentGiftGear;
  float m_ReloadTimer = 0.0F;
  CountedClock m_ReloadClock;

  void Setup() override;
  void Show() override;
  void OnClickAction() override;
  void BoostActive() override;
  void OnClickActionPopUp_Yes() override;
  void OnClickActionPopUp_No() override;

  void OnMergeGears(const Managers::EventPayload& _payload);
  // The first merge record of that gear id, or null.
  static MergeRecord* GetBoostMergeData(const std::string& _gearId);
  // A record for every gear of the active map's pack that has none (the pack's first gear counts
  // as offered); existing records, of any pack, are kept.
  static void EnsureMergeRecords();
  void Customize(const Game::GearTemplate* _gear);
  void ClearCustomize();
  void ReloadOffer();

  static constexpr float kRestoreDelay = 3.0F;
  // Real seconds after the merge before its gift may open: the merge's pop plays first.
  static constexpr double kAfterMergeSeconds = 1.0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void RestoreDeclinedGift();
  void KeepForLater();
};

}  // namespace Zarvo::UI
