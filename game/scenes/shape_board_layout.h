#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/asset_reader.h"
#include "engine/core/record_fields.h"
#include "game/shapeboard/shape_template.h"

namespace Zarvo::Game {

// A shape board as a designer lays it out (content/levels/shapeboard): the size of its square of
// crossings, where it sits, its merge slots, the cascade of unlocks and the main shapes' levels.
// Slot ids follow the coordinates: "Slot_H<x>" on the bottom row, "Slot_V<y>" on the left column,
// "Slot_X<x><y>" at a crossing. Board positions: coordinate (x, y) sits at m_Origin + (x, y) * m_SlotSpace.
class ShapeBoardLayout : public Engine::Asset {
 public:
  struct MergeSlot {
    std::string m_Id;
    glm::vec2 m_Position{0.0F};
    ENGINE_FIELDS(m_Id, m_Position)
  };
  // Unlocking m_Slot makes these slots locked (visible) or for sale.
  struct Unlock {
    std::string m_Slot;
    std::vector<std::string> m_NextLock;
    std::vector<std::string> m_NextForSale;
    ENGINE_FIELDS(m_Slot, m_NextLock, m_NextForSale)
  };
  // An income boost of a main slot (Slot_H<x> or Slot_V<y>), offered after the one before it.
  struct ColumnMultiplier {
    std::string m_Id = "ColumnMultiplier_";
    std::string m_Slot;
    float m_Multiplier = 1.1F;
    ENGINE_FIELDS(m_Id, m_Slot, m_Multiplier)
  };
  struct Data {
    std::string m_Id = "ShapeBoard_";
    int m_Columns = 3;
    int m_Rows = 3;
    float m_SlotSpace = 1.6F;
    glm::vec2 m_Origin{0.0F};
    float m_CurrencyTimePeriod = 10.0F;
    // The static camera: what it looks at and half the height it shows.
    glm::vec2 m_CameraCenter{0.0F};
    float m_CameraSize = 8.0F;
    std::vector<MergeSlot> m_MergeSlots;
    std::vector<Unlock> m_Unlocks;
    std::vector<ShapeDefinition> m_Shapes;
    std::vector<ColumnMultiplier> m_ColumnMultipliers;
    ENGINE_FIELDS(m_Id, m_Columns, m_Rows, m_SlotSpace, m_Origin, m_CurrencyTimePeriod, m_CameraCenter, m_CameraSize,
                  m_MergeSlots, m_Unlocks, m_Shapes, m_ColumnMultipliers)

    glm::vec2 PositionOf(const glm::vec2& _coordinate) const { return m_Origin + _coordinate * m_SlotSpace; }
  };

  Data m_Data;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override {
    m_Data.VisitFields([&](const char* _key, auto& _field) { _reader.Field(_json, _key, _field); });
  }
};

}  // namespace Zarvo::Game
