#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/data/game_data_map.h"
#include "game/services/board_income.h"

namespace Engine {
class VirtualCamera;
}
namespace Zarvo::Data {
class GearPackList;
}

namespace Zarvo::Game {

class GearTemplate;
class Grid;
class Map_ViewState;
class Starter;

// One complete gear board: grid, starter, gear pack, camera and save record. Only the active map
// is shown; activating it repairs its record against the board and restores the board from it.
class Map : public Engine::Component, public Managers::BoardIncome {
 public:
  using MapRecord = Data::Local::MapLocalData::Data;

  std::string m_Id = "Map_";
  std::shared_ptr<Data::GearPackList> m_GearPackList;
  // Everything the map shows; hiding it switches the grid, slots and gears off.
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Grid> m_Grid;
  Engine::Ref<Starter> m_Starter;
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  // A rival's board beside this one, shown only while a rival is viewed.
  Engine::Ref<Map_ViewState> m_ViewState;
  Engine::Ref<Engine::FeedbackSequence> m_ActiveFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_DeActiveFeedbacks;
  bool m_isActive = false;
  // Slot id and gear id of the gears a new save record starts with.
  std::vector<std::pair<std::string, std::string>> m_StartGears;

  // The first record of the save file's map records with this map's id, looked up afresh.
  MapRecord* GetLocalData() const;
  GearTemplate* GetGear(const std::string& _gearId) const;
  // One revolution of every gear.
  float GetTotalGearIncomes() const;
  // Per second of real time: the total over the starter's revolution length.
  float GetTotalIncomePerSecond() const;
  float GetIncomePerSecond() const override { return GetTotalIncomePerSecond(); }
  int GetTotalGearLevels() const;
  // Templates whose levels add up to _level by the greedy pick; may add up to less.
  std::vector<GearTemplate*> GetGearListForTotalLevel(int _level) const;

  void Active();
  void DeActive();
  void CheckNullDatas();
  void SetDatas();
};

}  // namespace Zarvo::Game
