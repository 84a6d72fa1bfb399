#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/render/world_text.h"
#include "game/data/game_data_map.h"

namespace Zarvo::Game {

class GridSlot;
class Map;

// The multiplier of one row of slots: on offer once the row is full, unlocked by a rewarded video,
// and from then on multiplying the income of the row's slots whenever the row is full.
class GridLineMultiplier : public Engine::Component {
 public:
  enum class State : std::int32_t { Hide = 0, Lock = 1, LockedAndForSale = 2, Unlocked = 3 };
  enum class SubState : std::int32_t { Active = 0, Dective = 1 };

  static constexpr const char* kPlacement = "UnlockColumnMultiplier";
  static constexpr const char* kParameterId = "column_multiplier_id";

  using Record = Data::Local::MapLocalData::Data::LineMultiplierData;

  std::string m_Id = "LineMultiplier_";
  std::string m_Prefix = "x";
  float m_Multiplier = 1.1F;
  std::vector<Engine::Ref<GridSlot>> m_ReleatedSlots;
  std::vector<Engine::Ref<Engine::SceneObject>> m_States;
  // Entry 0 shown while the boost is on, entry 1 while it is off.
  std::vector<Engine::Ref<Engine::SceneObject>> m_SubStates;
  std::vector<Engine::Ref<Engine::WorldText>> m_MultiplyTexts;
  Engine::Ref<Engine::FeedbackSequence> m_ChangeStateFeedbacks;
  bool m_isFull = false;
  State m_State = State::LockedAndForSale;
  SubState m_SubState = SubState::Dective;

  Record* GetLocalData() const;
  bool IsFull() const;
  void SetDatas();
  void Setup();
  void CheckForSale();
  void CheckBooster();
  void BoostActive();
  void BoostDeActive();
  void SetState(State _state);
  void OnClickUnlockBtn();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowSubState(int _index);
};

}  // namespace Zarvo::Game
