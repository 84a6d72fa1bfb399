#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/record.h"
#include "engine/core/template.h"

namespace Zarvo::Game {

// One level of the shape board's main shapes as the content gives it.
struct ShapeDefinition {
  std::string m_Id = "Shape_";
  int m_Level = 1;
  float m_BaseSpeed = 1.0F;
  float m_BaseIncome = 1.0F;
  glm::vec4 m_Color{1.0F};
  ENGINE_FIELDS(m_Id, m_Level, m_BaseSpeed, m_BaseIncome, m_Color)
};

// A main shape prefab: its data is readable without making a copy; a copy is a complete main
// shape. Templates are objects so that shapes refer to the next level through weak handles.
class ShapeTemplate final : public Engine::Template, public Engine::Object {
 public:
  explicit ShapeTemplate(const ShapeDefinition& _data);

  const ShapeDefinition& GetData() const { return m_Data; }
  const std::string& GetId() const { return m_Data.m_Id; }
  int GetLevel() const { return m_Data.m_Level; }
  float GetBaseIncome() const { return m_Data.m_BaseIncome; }
  ShapeTemplate* GetNextShape() const { return m_NextShape.Get(); }

  // Templates in level order, each linked to the one after it.
  static std::vector<std::shared_ptr<ShapeTemplate>> MakeList(const std::vector<ShapeDefinition>& _definitions);

 private:
  ShapeDefinition m_Data;
  Engine::Ref<ShapeTemplate> m_NextShape;
};

// The inner shape prefab: one per crossing.
std::shared_ptr<Engine::Template> MakeInnerShapeTemplate();

}  // namespace Zarvo::Game
