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

class BoardButton;
class GridSlot;

// A block of grid slots kept hidden until the player pays its price or watches a rewarded video.
class GroupUnLocker : public Engine::Component {
 public:
  // Hide: the offer is gone (the group is open).
  enum class State : std::int32_t { Hide = 0, UnlockMethodCoin = 1, UnlockMethodFree = 2 };

  static constexpr const char* kCoinSource = "group_unlocker";

  using Record = Data::Local::MapLocalData::Data::GroupUnlockerData;

  std::string m_Id = "GroupUnlocker_";
  std::vector<Engine::Ref<Engine::SceneObject>> m_States;
  // Entry 0 shown when the price is affordable, entry 1 when not.
  std::vector<Engine::Ref<Engine::SceneObject>> m_ActiveStates;
  State m_StartState = State::UnlockMethodCoin;
  std::int64_t m_Cost = 0;
  std::vector<Engine::Ref<GridSlot>> m_GridSlots;
  std::vector<Engine::Ref<Engine::WorldText>> m_CostTexts;
  Engine::Ref<BoardButton> m_CoinMethodBtn;
  Engine::Ref<Engine::FeedbackSequence> m_ChangeStateFeedbacks;
  State m_State = State::UnlockMethodCoin;

  Record* GetLocalData() const;
  void SetDatas();
  virtual void SetState(State _state);
  void OnClickActionBtn_CoinMethod();
  void OnClickActionFreeBtn_FreeMethod();
  void LockAll();
  void UnlockAll();
  // An offer only shows while the board's view holds all of it: one further up would sit under
  // the top bar with its price cut in half.
  void SetInView(bool _inView);
  bool IsInView() const { return m_InView; }

 protected:
  void ShowState();
  bool m_InView = true;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
