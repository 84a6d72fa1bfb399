/*
 * Gives each boost button in its list a save record and turns BoostActive events into countdown
 * indicators under one placeholder. Whether a boost runs is not stored: it is read from the
 * indicators still standing there, so a boost that uses no indicator does not count. Events are
 * heard only while the component is enabled.
 */
#include "game/economy/boost_controller.h"

#include "engine/core/world.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/player_data.h"
#include "game/economy/boost_indicator.h"
#include "game/economy/boost_pop_up.h"

namespace Zarvo::UI {

void BoostController::Setup() {
  Data::PlayerData* save = Data::PlayerData::Instance();
  if (save == nullptr) return;
  auto& records = save->m_Data.m_BoostData.m_Data;
  for (const auto& ref : m_BoostButtons) {
    const BaseBoost* boost = ref.Get();
    if (boost == nullptr) continue;
    bool found = false;
    // Records added in this loop are searched too, so two buttons with the same id share one
    // record.
    for (const auto& record : records) found = found || record.m_BoostId == boost->m_Id;
    if (found) continue;
    Data::Local::BoostData::Data record;
    record.m_BoostId = boost->m_Id;
    records.push_back(record);
  }
}

bool BoostController::IsActivePopUp() const {
  for (const auto& ref : m_BoostButtons) {
    const BaseBoost* boost = ref.Get();
    const BoostPopUp* popup = boost != nullptr ? boost->m_BoostPopUp.Get() : nullptr;
    if (popup != nullptr && popup->m_isActive) return true;
  }
  return false;
}

// A finished indicator can still be a child until its destruction is carried out, so those pending
// are skipped. The component must sit on the child itself; one deeper down is not found.
bool BoostController::IsActiveBoost() const {
  const Engine::SceneObject* placeholder = m_IndicatorsPlaceholder.Get();
  if (placeholder == nullptr) return false;
  // The countdowns may share their place with the boost buttons.
  for (std::size_t i = 0; i < placeholder->GetChildCount(); ++i)
    if (const Engine::SceneObject& child = placeholder->GetChild(i);
        !child.IsPendingDestroy() && child.GetComponent<BoostIndicator>() != nullptr)
      return true;
  return false;
}

void BoostController::OnBoostActive(const Managers::EventPayload& _payload) {
  const auto* property =
      Managers::GetRecord<BaseBoost::IndicatorProperty>(_payload, std::string(Events::Keys::IndicatorProperty));
  // An event without the property record, or a boost with m_UseIndicator off, makes no indicator.
  if (property == nullptr || !property->m_UseIndicator) return;
  Engine::SceneObject* placeholder = m_IndicatorsPlaceholder.Get();
  if (placeholder == nullptr) return;
  Engine::SceneObject& copy = m_RefBoostIndicator.Instantiate(GetWorld(), placeholder);
  copy.SetName(m_RefBoostIndicator.GetName() + "_" + Managers::GetString(_payload, std::string(Events::Keys::BoostId)));
  // The indicator takes its duration, title and colour during this call and keeps no pointer to
  // the record.
  if (BoostIndicator* indicator = copy.GetComponentInChildren<BoostIndicator>()) indicator->Setup(*property);
}

// Indicators end by their own countdown, so none is removed here.
void BoostController::OnBoostDeActive(const Managers::EventPayload& /*_payload*/) {}

void BoostController::OnEnable() {
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StartListening(Events::BoostActive, EventListener::Of(this, &BoostController::OnBoostActive));
  EventManager::StartListening(Events::BoostDeActive, EventListener::Of(this, &BoostController::OnBoostDeActive));
}

void BoostController::OnDisable() {
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StopListening(Events::BoostActive, EventListener::Of(this, &BoostController::OnBoostActive));
  EventManager::StopListening(Events::BoostDeActive, EventListener::Of(this, &BoostController::OnBoostDeActive));
}

}  // namespace Zarvo::UI
