#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/data/game_data_slot.h"
#include "game/data/remote_sections.h"
#include "game/gearboard/camera_resizer.h"

namespace Engine {
class Collider;
}

namespace Zarvo::Game {

class BaseShape;

// A place for one shape on the shape board: a main slot on the bottom row or the left column, an
// inner slot at a crossing, or a merge slot where new shapes wait. Its state index picks which
// display objects show, is kept in the slot's save record and, when it becomes unlocked, reveals
// the slots that follow it.
class BaseSlot : public Engine::Component, public UnlockedSlotInfo {
 public:
  enum class Type : std::int32_t { Main = 0, Inner = 1, Merge = 2 };
  enum class State : std::int32_t { Hide = 0, Locked = 1, LockedAndForSale = 2, Unlocked = 3 };
  enum class SubState : std::int32_t { Full = 0, Empty = 1 };

  // Entry i of a slot's list describes state index i.
  struct StateProperty {
    State m_State = State::Locked;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ActiveItems;
    std::vector<Engine::Ref<Engine::SceneObject>> m_DeactiveItems;
  };

  using SlotRecord = Data::Local::SlotData::SlotProperty;
  using RemoteRecord = Data::Remote::SlotRemoteData::SlotProperty;
  static constexpr int kUnlockedIndex = 3;

  Type m_Type = Type::Main;
  std::string m_Id = "Slot_";
  std::vector<StateProperty> m_StateProperties;
  std::vector<Engine::Ref<BaseSlot>> m_NextLockSlots;
  std::vector<Engine::Ref<BaseSlot>> m_NextLockAndForSaleSlots;
  Engine::Ref<Engine::SceneObject> m_PlacementContainer;
  Engine::Ref<Engine::Collider> m_Collider;
  Engine::Ref<Engine::SceneObject> m_HighlightObject;
  Engine::Ref<Engine::FeedbackSequence> m_ChangeStateFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_PlaceFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_EmptyItFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_MergedFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_UnlockFeedbacks;
  // Column x and row y: the bottom row has y = 0, the left column x = 0, crossings x, y >= 1.
  glm::vec2 m_Coordinate{0.0F};
  int m_StateIndex = 1;
  State m_State = State::Locked;
  SubState m_SubState = SubState::Empty;
  Engine::Ref<BaseShape> m_PlacedShape;

  // The first save record with the slot's id, or null.
  SlotRecord* GetSlotPropertyLocalData() const;
  // The first remote entry with the slot's id, or null.
  const RemoteRecord* GetSlotPropertyRemoteData() const;

  // Moves to a state index. A start call (a restore) shows the index's look even when the slot
  // already has it, and reveals no neighbours: the save holds their states.
  virtual void SetState(int _index, bool _isStartCall);
  virtual void Place(BaseShape& _shape);
  virtual void EmptyIt();
  // The save record stops naming a shape (outside the rival view): for a shape that is being
  // destroyed while the slot still holds it until the next frame's update empties it.
  void ClearPlacementRecord();
  void ShowHighlight();
  void HideHighlight();
  void SetNextLockSlots();
  void SetNextLockAndForSaleSlots();

  bool IsUnlockedAndEmpty() const { return m_State == State::Unlocked && m_SubState == SubState::Empty; }
  const std::string& GetUnlockedSlotId() const override { return m_Id; }

 protected:
  void OnUpdate() override;

 private:
  void ShowLook(const StateProperty& _property);
};

}  // namespace Zarvo::Game
