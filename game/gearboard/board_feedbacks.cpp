/*
 * Answers taps and merges with effects while the component is enabled and the game is being
 * played. A tap spawns a ripple object, and a merge plays the feedbacks of the slot remembered
 * from the latest PlacedSlot event, so a merge has to be announced after its placement and before
 * any other.
 */
#include "game/gearboard/board_feedbacks.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/scene_refs.h"
#include "game/effects/tap_ripple.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

void BoardFeedbacks::OnEnable() {
  m_TapId = Engine::GestureInput::Of(GetWorld()).FingerTap().Connect(
      this, [this](const Engine::Finger& _finger) { OnTap(_finger); });
  Managers::EventManager::StartListening(Events::PlacedSlot,
                                         Managers::EventListener::Of(this, &BoardFeedbacks::OnPlacedSlot));
  Managers::EventManager::StartListening(Events::MergeGears,
                                         Managers::EventListener::Of(this, &BoardFeedbacks::OnMergeGears));
}

void BoardFeedbacks::OnDisable() {
  // The handler captures this, so it is disconnected by the id that Connect returned before the
  // component goes quiet.
  Engine::GestureInput::Of(GetWorld()).FingerTap().Disconnect(m_TapId);
  Managers::EventManager::StopListening(Events::PlacedSlot,
                                        Managers::EventListener::Of(this, &BoardFeedbacks::OnPlacedSlot));
  Managers::EventManager::StopListening(Events::MergeGears,
                                        Managers::EventListener::Of(this, &BoardFeedbacks::OnMergeGears));
}

void BoardFeedbacks::OnTap(const Engine::Finger& _finger) {
  if (_finger.m_IsOverInterface || !BoardContext::IsPlaying()) return;
  Engine::SceneObject& object = GetObject().CreateChild("TapRipple");
  // The ripple is a child of this object, but it gets a world position, to match the world point
  // that ScreenToWorld returns.
  object.GetTransform().SetPosition(BoardCamera::ScreenToWorld(_finger.m_ScreenPosition, m_RippleDepth));
  object.AddComponent<TapRipple>().m_Color = m_RippleColor;
}

void BoardFeedbacks::OnPlacedSlot(const Managers::EventPayload& _payload) {
  // Kept up to date outside play as well, so the first merge after play begins already has its
  // slot.
  m_LastPlaced = Managers::GetObject<BaseGridSlot>(_payload, std::string(Events::Keys::Slot));
}

void BoardFeedbacks::OnMergeGears(const Managers::EventPayload& /*_payload*/) {
  BaseGridSlot* slot = m_LastPlaced.Get();
  // The slot is null until a first placement has been seen; such a merge gets no feedback.
  if (slot == nullptr || !BoardContext::IsPlaying()) return;
  Core::Play(slot->m_MergeFeedbacks);
}

}  // namespace Zarvo::Game
