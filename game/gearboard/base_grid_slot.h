#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/data/game_data_map.h"

namespace Zarvo::Game {

class Gear;
class GridSlotModifier;
class Map;

// A place for one gear, on the board (GridSlot) or in the row of new gears (MergeSlot). It keeps
// its state and its gear's id in the map's save record and reports placements and removals.
class BaseGridSlot : public Engine::Component {
 public:
  enum class SlotType : std::int32_t { GridSlot = 0, MergeSlot = 1 };
  enum class State : std::int32_t { Hide = 0, Locked = 1, LockedAndForSale = 2, Unlocked = 3 };
  enum class SubState : std::int32_t { Full = 0, Empty = 1 };

  using SlotRecord = Data::Local::MapLocalData::Data::SlotData;

  std::string m_Id = "Slot_";
  SlotType m_SlotType = SlotType::GridSlot;
  // Entry i is shown while the state has value i.
  std::vector<Engine::Ref<Engine::SceneObject>> m_States;
  Engine::Ref<GridSlotModifier> m_Modifier;
  // The placed gear hangs below it; whether it has a child is the truth about occupancy.
  Engine::Ref<Engine::SceneObject> m_PlacementContainer;
  Engine::Ref<Engine::SceneObject> m_HighlightObject;
  // Shown instead while a carried gear would merge with this slot's gear.
  Engine::Ref<Engine::SceneObject> m_MergeHighlightObject;
  Engine::Ref<Engine::FeedbackSequence> m_ChangeStateFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_PlaceFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_EmptyItFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_MergeFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_BoostStartFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_BoostEndFeedbacks;
  // Column and row, whole numbers from 1 (x to the right, y upwards).
  glm::vec2 m_Coordinate{0.0F};

  State m_State = State::Locked;
  SubState m_SubState = SubState::Empty;
  Engine::Ref<Gear> m_PlacedGear;
  Engine::Ref<Map> m_ParentMap;

  // The slot's record in the map's save record, looked up afresh; null when there is none.
  SlotRecord* GetLocalData() const;
  bool IsCanBePlaced() const { return m_State == State::Unlocked && m_SubState == SubState::Empty; }

  virtual void SetDatas();
  virtual void SetState(State _state);
  virtual void CreateAndPlace(const std::string& _gearId);
  virtual void Place(Gear& _gear);
  virtual void EmptyIt();
  virtual void BoostStart(float _incomeMultiplier);
  virtual void BoostEnd();
  void ShowHighlight();
  void HideHighlight();
  void ShowMergeHighlight();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
