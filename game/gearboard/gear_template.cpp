#include "game/gearboard/gear_template.h"

#include "engine/core/asset_reader.h"
#include "game/gearboard/gear_builder.h"

namespace Zarvo::Game {

void GearDefinition::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  m_Data.VisitFields([&](const char* _key, auto& _field) { _reader.Field(_json, _key, _field); });
}

GearTemplate::GearTemplate(std::string _name, const GearDefinition::Data& _data) : m_Data(_data) {
  SetName(std::move(_name));
  // The builder lives in this template, so the template outlives every call of it.
  SetBuilder([this](Engine::SceneObject& _root) { GearBuilder::Build(_root, *this); });
}

void GearTemplate::SetNeighbours(GearTemplate* _previous, GearTemplate* _next) {
  m_PreviousGear = _previous;
  m_NextGear = _next;
}

}  // namespace Zarvo::Game
