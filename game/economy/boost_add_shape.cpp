/*
 * Runs a standing offer of one free gear for a rewarded video. Each update refreshes the button
 * and the countdown, and once the countdown passes the remote repeat rate a new gear is drawn. A
 * click asks for the video, and its success places the gear in an empty merge slot and draws the
 * next one. m_CurrentShape holds the offer between these steps, and m_BoostTimer its age.
 */
#include "game/economy/boost_add_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/logger.h"
#include "game/core/scene_refs.h"
#include "game/data/remote_variables.h"
#include "game/economy/board_access.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/kit/gear_badge.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::UI {

// With 10 gears in the pack, a highest level of 2 and a range of 3 the bound is 5, so Customize
// draws from 0 to 4. A sum below 0 gives 0, and one above 9 gives 9.
int Boost_AddShape::PickBound(int _highest, int _maxRange, int _packCount) {
  if (_packCount <= 0) return 0;
  return std::clamp(_highest + _maxRange, 0, _packCount - 1);
}

void Boost_AddShape::Setup() {
  m_IndicatorProperty.m_BaseBoost = this;
  Show();
  Customize();
}

void Boost_AddShape::Show() { Core::Play(m_ShowFeedbacks); }

void Boost_AddShape::Hide() { Core::Play(m_HideFeedbacks); }

void Boost_AddShape::OnUpdate() {
  CoolDownCycle();
  // The board may not have had a pack to draw from yet.
  if (!m_CurrentShape) Customize();
  const bool room = BoardAccess::FreeInventorySlots() > 0;
  if (CoreButton* button = m_Button.Get()) {
    // A gear for a video: not offered while no video can be had, nor during the first-play
    // tutorial, whose steps ask for no video.
    button->GetObject().SetActive(CanOfferVideo() && Game::BoardContext::IsTutorialCompleted());
    button->SetInteractable(room);
  }
  if (Engine::SceneObject* free = m_States[0].Get()) free->SetActive(room);
  if (Engine::SceneObject* full = m_States[1].Get()) full->SetActive(!room);
  CheckTimer();
}

void Boost_AddShape::CheckTimer() {
  const float rate = Data::RemoteVariables::ParametersOrDefaults().m_BoostAddShapeRepeatRate;
  m_BoostTimer += m_RerollClock.Step();
  // Time past the rate is dropped, not carried over: at a rate of 30, 29.9 plus a step of 0.2
  // re-rolls, Customize sets the timer to 0, and the label shows 30.
  if (m_BoostTimer > rate) Customize();
  const float left = rate - m_BoostTimer;
  if (Engine::UI::Text* text = m_TimerText.Get()) text->SetText(std::to_string(static_cast<int>(std::lround(left))));
  if (Engine::UI::Slider* slider = m_Slider.Get()) {
    slider->m_MaxValue = rate;
    slider->SetValue(left, false);
  }
}

void Boost_AddShape::ClearCustomize() {
  if (Engine::SceneObject* container = m_SkinContainer.Get()) GearBadge::Clear(*container);
}

void Boost_AddShape::Customize() {
  ClearCustomize();
  // Reset before the search for a gear, so while none is found the retries from OnUpdate hold the
  // countdown near the full rate.
  m_BoostTimer = 0.0F;
  const Game::Map* map = Game::MapController::FindActiveMap();
  const Game::Grid* grid = map != nullptr ? map->m_Grid.Get() : nullptr;
  const int highest = grid != nullptr ? grid->GetLastUnlockGearLevel() : 0;
  const Data::GearPackList* pack = map != nullptr ? map->m_GearPackList.get() : nullptr;
  const int bound = PickBound(highest, Data::RemoteVariables::ParametersOrDefaults().m_BoostAddShapeMaxRange,
                              Game::GearPacks::Count(pack));
  const int index = bound > 0 ? Engine::Random::Range(0, bound) : 0;
  m_CurrentShape = Game::GearPacks::TemplateAt(pack, index);
  Game::GearTemplate* gear = m_CurrentShape.Get();
  Engine::SceneObject* container = m_SkinContainer.Get();
  if (gear == nullptr || container == nullptr) return;
  GearBadge::Options options;
  options.m_NameSuffix = "_luckybutton";
  GearBadge::Make(*container, gear, options);
  Core::Play(m_SkinChangeFeedbacks);
}

void Boost_AddShape::OnClickAction() {
  if (!m_CurrentShape) return;
  // The pointer names the base method, but the call is virtual and reaches this class's
  // BoostActive.
  RequestRewarded(&BaseBoost::BoostActive);
}

void Boost_AddShape::BoostActive() {
  const Game::GearTemplate* gear = m_CurrentShape.Get();
  if (gear == nullptr) return;
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  Game::BaseGridSlot* slot = grid != nullptr ? grid->GetEmptyMergeSlot() : nullptr;
  if (slot == nullptr) {
    // The video was watched: the offer stays until there is room for it.
    Core::Logger::LogWarning("Boost",
                             "No free inventory slot for the free gear " + gear->GetId() + ": the offer stays");
    return;
  }
  // Placed before the re-roll, because Customize reads the grid's highest level and replaces
  // m_CurrentShape.
  grid->CreateAndPlace(gear->GetId(), slot);
  Customize();
}

}  // namespace Zarvo::UI
