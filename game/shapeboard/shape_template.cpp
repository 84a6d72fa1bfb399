/*
 * Turns shape definitions into prefabs that build their pieces through ShapeBuilder, and chains
 * the main ones by level.
 */
#include "game/shapeboard/shape_template.h"

#include "game/shapeboard/shape_builder.h"

namespace Zarvo::Game {

ShapeTemplate::ShapeTemplate(const ShapeDefinition& _data) : m_Data(_data) {
  SetName(_data.m_Id);
  // The builder captures this, so the template must stay at its address while the builder is in
  // use.
  SetBuilder([this](Engine::SceneObject& _root) { ShapeBuilder::BuildMain(_root, *this); });
}

std::vector<std::shared_ptr<ShapeTemplate>> ShapeTemplate::MakeList(const std::vector<ShapeDefinition>& _definitions) {
  std::vector<std::shared_ptr<ShapeTemplate>> list;
  for (const ShapeDefinition& definition : _definitions) {
    list.push_back(std::make_shared<ShapeTemplate>(definition));
    // Links the previous entry to the new one; the last keeps an empty link.
    if (list.size() >= 2) list[list.size() - 2]->m_NextShape = list.back().get();
  }
  return list;
}

std::shared_ptr<Engine::Template> MakeInnerShapeTemplate() {
  return std::make_shared<Engine::Template>("Shape_Inner", [](Engine::SceneObject& _root) { ShapeBuilder::BuildInner(_root); });
}

}  // namespace Zarvo::Game
