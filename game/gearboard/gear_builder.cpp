#include "game/gearboard/gear_builder.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/ui/text.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/board_geometry.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/income.h"
#include "game/gearboard/level_indicator.h"

namespace Zarvo::Game {

void GearBuilder::Build(Engine::SceneObject& _root, const GearTemplate& _template) {
  Engine::World& world = _root.GetWorld();
  const GearDefinition::Data& data = _template.GetData();

  auto& gear = _root.AddComponent<Gear>();
  gear.m_Id = data.m_Id;
  gear.m_Level = data.m_Level;
  gear.m_BaseIncome = data.m_BaseIncome;
  gear.m_Color = data.m_Color;
  gear.m_RayDistance = data.m_RayDistance;
  gear.m_PreviousGear = _template.GetPreviousGear();
  gear.m_NextGear = _template.GetNextGear();
  _root.SetLayer(BoardLayers::Gear(world));
  _root.AddComponent<Engine::CircleCollider>(BoardGeometry::kGearRadius);

  auto& direction = _root.CreateChild("Direction");
  auto& rotate = direction.CreateChild("Rotate");
  auto& ball = rotate.CreateChild("Ball");
  ball.GetTransform().SetLocalPosition({0.0F, BoardGeometry::kBallOffset, BoardGeometry::kBallDepth});
  ball.SetLayer(BoardLayers::GearBall(world));
  ball.SetTag(BoardLayers::kGearBallTag);
  ball.AddComponent<Engine::CircleCollider>(BoardGeometry::kBallRadius);
  gear.m_DirectionObject = &direction;
  gear.m_RotateObject = &rotate;
  gear.m_Ball = &ball;

  auto& level = _root.CreateChild("Level");
  auto& indicator = _root.AddComponent<LevelIndicator>();
  indicator.m_LevelText = &level.AddComponent<Engine::UI::Text>();

  auto& popup = _root.CreateChild("IncomePopup");
  popup.GetTransform().SetLocalPosition({0.0F, 0.7F, -0.05F});
  auto& income = _root.AddComponent<Income>();
  income.m_Text = &popup.AddComponent<Engine::UI::Text>();
  gear.m_IncomeComponent = &income;
}

Gear* GearBuilder::Spawn(const GearTemplate& _template, BaseGridSlot& _slot) {
  Engine::SceneObject* container = _slot.m_PlacementContainer.Get();
  if (container == nullptr) container = &_slot.GetObject();
  Engine::SceneObject& copy = _template.Instantiate(_slot.GetWorld(), container);
  copy.GetTransform().SetPosition(container->GetTransform().GetPosition());
  return copy.GetComponent<Gear>();
}

}  // namespace Zarvo::Game
