#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"

namespace Zarvo::Game {

// A gear map as a designer lays it out (content/levels/maps): its pack, the slots of its grid by
// coordinate, the merge slots, the row multipliers and the slot groups, and the starter's place.
// Board positions are map-local: slot (x, y) sits at m_Origin + (x - 1, y - 1) * m_SlotSpace.
class MapLayout : public Engine::Asset {
 public:
  struct Slot {
    std::string m_Id;
    glm::vec2 m_Coordinate{1.0F};
    bool m_isHeadSlot = false;
    float m_IncomeMultiplier = 1.0F;
    ENGINE_FIELDS(m_Id, m_Coordinate, m_isHeadSlot, m_IncomeMultiplier)
  };
  struct MergeSlot {
    std::string m_Id;
    glm::vec2 m_Position{0.0F};
    ENGINE_FIELDS(m_Id, m_Position)
  };
  struct LineMultiplier {
    std::string m_Id;
    std::string m_Prefix = "x";
    float m_Multiplier = 1.1F;
    std::vector<std::string> m_Slots;
    ENGINE_FIELDS(m_Id, m_Prefix, m_Multiplier, m_Slots)
  };
  struct GroupUnLocker {
    std::string m_Id;
    int m_StartState = 1;  // UnlockMethodCoin 1, UnlockMethodFree 2
    std::int64_t m_Cost = 0;
    std::vector<std::string> m_Slots;
    ENGINE_FIELDS(m_Id, m_StartState, m_Cost, m_Slots)
  };
  // A gear a new save starts with on a slot (the first minutes need no video).
  struct StartGear {
    std::string m_Slot;
    std::string m_Gear;
    ENGINE_FIELDS(m_Slot, m_Gear)
  };
  struct Data {
    std::string m_Id = "Map_";
    std::string m_GearPack;
    glm::vec2 m_GridSize{4.0F, 10.0F};
    float m_SlotSpace = 1.25F;
    glm::vec2 m_Origin{0.0F};
    // In slot coordinates: (0, 1) is beside the head slot (1, 1).
    glm::vec2 m_StarterCoordinate{0.0F, 1.0F};
    float m_LineMultipliersXpos = 0.0F;
    // What the map's camera looks at, and half the height it shows.
    glm::vec2 m_CameraCenter{0.0F};
    float m_CameraSize = 8.0F;
    std::vector<Slot> m_Slots;
    std::vector<MergeSlot> m_MergeSlots;
    std::vector<LineMultiplier> m_LineMultipliers;
    std::vector<GroupUnLocker> m_GroupUnLockers;
    std::vector<StartGear> m_StartGears;
    ENGINE_FIELDS(m_Id, m_GearPack, m_GridSize, m_SlotSpace, m_Origin, m_StarterCoordinate, m_LineMultipliersXpos,
                  m_CameraCenter, m_CameraSize, m_Slots, m_MergeSlots, m_LineMultipliers, m_GroupUnLockers,
                  m_StartGears)

    // The map-local position of a slot coordinate.
    glm::vec2 PositionOf(const glm::vec2& _coordinate) const {
      return m_Origin + (_coordinate - glm::vec2(1.0F)) * m_SlotSpace;
    }
  };

  Data m_Data;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

// The maps of the level scenes in save-index order.
class MapList : public Engine::Asset {
 public:
  std::vector<std::string> m_Maps;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Game
