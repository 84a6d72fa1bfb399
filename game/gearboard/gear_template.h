#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "engine/core/record_fields.h"
#include "engine/core/template.h"

namespace Zarvo::Game {

// What a gear pack file says about one gear level: the gear's own fields and its look.
class GearDefinition : public Engine::Asset {
 public:
  struct Data {
    std::string m_Id = "Gear_";
    int m_Level = 0;
    float m_BaseIncome = 1.0F;
    glm::vec4 m_Color{1.0F};
    float m_RayDistance = 0.2F;
    int m_Teeth = 12;
    ENGINE_FIELDS(m_Id, m_Level, m_BaseIncome, m_Color, m_RayDistance, m_Teeth)
  };

  Data m_Data;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

// A gear prefab: its data is readable without making a copy, and a copy comes out as a complete
// gear (wheel, direction and rotate nodes, ball, level text, income popup). Templates are objects so
// that gears and events refer to them through weak handles.
class GearTemplate final : public Engine::Template, public Engine::Object {
 public:
  GearTemplate(std::string _name, const GearDefinition::Data& _data);

  const GearDefinition::Data& GetData() const { return m_Data; }
  const std::string& GetId() const { return m_Data.m_Id; }
  int GetLevel() const { return m_Data.m_Level; }
  float GetBaseIncome() const { return m_Data.m_BaseIncome; }

  GearTemplate* GetPreviousGear() const { return m_PreviousGear.Get(); }
  GearTemplate* GetNextGear() const { return m_NextGear.Get(); }
  void SetNeighbours(GearTemplate* _previous, GearTemplate* _next);

 private:
  GearDefinition::Data m_Data;
  Engine::Ref<GearTemplate> m_PreviousGear;
  Engine::Ref<GearTemplate> m_NextGear;
};

}  // namespace Zarvo::Game
