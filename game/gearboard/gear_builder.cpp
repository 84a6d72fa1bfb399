/*
 * Assembles the object tree of a gear and a lighter look-only version of it. A template's builder
 * callback runs Build on each new copy, so Spawn, which just instantiates the template, gets back
 * a finished gear. Build fills the Gear component from the template's data, then creates the nodes
 * and gives the gear references to them. The income popup needs no gear, just a root object.
 */
#include "game/gearboard/gear_builder.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "engine/feedback/feedback_wait.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/drawables.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/board_geometry.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/income.h"
#include "game/gearboard/level_indicator.h"
#include "game/kit/palette.h"

namespace Zarvo::Game {

namespace {

// The orders step up so that the hub and ball sort above the wheel and the level text above both.
constexpr int kWheelOrder = 20;
constexpr int kMarkOrder = 21;
constexpr int kTextOrder = 22;
constexpr int kPopupOrder = 40;
constexpr float kPopupRise = 0.5F;

// The income popup: shown where it starts, rises, waits, and goes.
Engine::FeedbackSequence& BuildPopupFeedback(Engine::SceneObject& _popup) {
  // The sequence sits on a sibling of the popup, because it has to start while the popup is
  // inactive and ends by switching it off.
  auto& feedback = _popup.GetParent()->CreateChild("IncomeFeedback").AddComponent<Engine::FeedbackSequence>();
  auto& show = feedback.AddStep<Engine::FeedbackSetActive>();
  show.m_TargetObject = &_popup;
  show.m_StateOnPlay = Engine::FeedbackSetActive::State::Active;
  auto& rise = feedback.AddStep<Engine::FeedbackTransformTween>();
  rise.m_Target = &_popup;
  rise.m_Kind = Engine::TransformTween::Kind::LocalMove;
  // A fixed start makes each play alike: a popup at y 0.45 goes from 0.45 to 0.95, even if the
  // last play left it at the top. The position is read once, here, so it must be set before this
  // call.
  rise.m_FromCurrent = false;
  rise.m_From = _popup.GetTransform().GetLocalPosition();
  rise.m_To = rise.m_From + glm::vec3(0.0F, kPopupRise, 0.0F);
  rise.m_Settings.m_Duration = 0.5F;
  rise.m_Settings.m_Ease = Engine::Easing::Type::OutQuad;
  feedback.AddStep<Engine::FeedbackWait>().m_Duration = 0.6F;
  auto& hide = feedback.AddStep<Engine::FeedbackSetActive>();
  hide.m_TargetObject = &_popup;
  hide.m_StateOnPlay = Engine::FeedbackSetActive::State::Inactive;
  return feedback;
}

// The toothed wheel of a gear and its hub, on the object that turns.
void Wheel(Engine::SceneObject& _rotate, const GearDefinition::Data& _data) {
  auto& wheel = _rotate.AddComponent<Engine::GearWheel>();
  wheel.m_Teeth = _data.m_Teeth;
  wheel.m_OuterRadius = BoardGeometry::kGearRadius;
  wheel.m_RootRadius = BoardGeometry::kGearBodyRadius;
  wheel.m_HoleRadius = 0.0F;
  wheel.m_Color = _data.m_Color;
  wheel.m_SortingOrder = kWheelOrder;
  auto& hub = _rotate.CreateChild("Hub").AddComponent<Engine::Disc>();
  hub.m_Radius = 0.27F;
  hub.m_Color = UI::Palette::kBoard;
  hub.m_SortingOrder = kMarkOrder;
}

// Hangs from the root and not from the turning node, so the number does not spin with the wheel.
// The text is left to the caller.
Engine::WorldText& LevelText(Engine::SceneObject& _root) {
  auto& level = _root.CreateChild("Level").AddComponent<Engine::WorldText>();
  level.m_FontSize = 0.36F;
  level.m_Bold = true;
  level.m_Color = UI::Palette::kText;
  level.m_SortingOrder = kTextOrder;
  return level;
}

}  // namespace

Engine::SceneObject& GearBuilder::BuildDisplay(Engine::SceneObject& _root, const GearTemplate& _template) {
  auto& rotate = _root.CreateChild("Rotate");
  Wheel(rotate, _template.GetData());
  LevelText(_root).SetText(std::to_string(_template.GetLevel()));
  return rotate;
}

void GearBuilder::Build(Engine::SceneObject& _root, const GearTemplate& _template) {
  Engine::World& world = _root.GetWorld();
  const GearDefinition::Data& data = _template.GetData();

  auto& gear = _root.AddComponent<Gear>();
  gear.m_Id = data.m_Id;
  gear.m_Level = data.m_Level;
  gear.m_BaseIncome = data.m_BaseIncome;
  gear.m_Color = data.m_Color;
  gear.m_RayDistance = data.m_RayDistance;
  // The neighbours are copied as they stand now, so the pack has to be linked first; a gear copied
  // earlier would keep a null next gear and could not be merged.
  gear.m_PreviousGear = _template.GetPreviousGear();
  gear.m_NextGear = _template.GetNextGear();
  _root.SetLayer(BoardLayers::Gear(world));
  _root.AddComponent<Engine::CircleCollider>(BoardGeometry::kGearRadius);

  // Two nested nodes keep the facing angle apart from the revolution, and the ball, below both,
  // follows the two together. With both at zero it lies straight up from the centre, matching
  // angle 0 for Up.
  auto& direction = _root.CreateChild("Direction");
  auto& rotate = direction.CreateChild("Rotate");
  Wheel(rotate, data);

  auto& ball = rotate.CreateChild("Ball");
  ball.GetTransform().SetLocalPosition({0.0F, BoardGeometry::kBallOffset, BoardGeometry::kBallDepth});
  ball.SetLayer(BoardLayers::GearBall(world));
  ball.SetTag(BoardLayers::kGearBallTag);
  ball.AddComponent<Engine::CircleCollider>(BoardGeometry::kBallRadius);
  auto& ballLook = ball.AddComponent<Engine::Disc>();
  ballLook.m_Radius = 0.09F;
  ballLook.m_Color = UI::Palette::kBoard;
  ballLook.m_SortingOrder = kMarkOrder;
  // The wheel is not listed for colouring at start; it already has its colour from the template
  // data.
  gear.m_MeshRenderers.emplace_back(&ballLook);
  gear.m_DirectionObject = &direction;
  gear.m_RotateObject = &rotate;
  gear.m_Ball = &ball;

  _root.AddComponent<LevelIndicator>().m_LevelText = &LevelText(_root);

  gear.m_IncomeComponent = &BuildIncomePopup(_root, {0.0F, 0.45F, -0.05F}, 0.3F);
}

Income& GearBuilder::BuildIncomePopup(Engine::SceneObject& _root, const glm::vec3& _localPosition, float _fontSize) {
  auto& popup = _root.CreateChild("IncomePopup");
  popup.GetTransform().SetLocalPosition(_localPosition);
  auto& popupText = popup.AddComponent<Engine::WorldText>();
  popupText.m_FontSize = _fontSize;
  popupText.m_Bold = true;
  popupText.m_Color = UI::Palette::kCoin;
  popupText.m_SortingOrder = kPopupOrder;
  popup.SetActive(false);
  auto& income = _root.AddComponent<Income>();
  income.m_Text = &popupText;
  income.m_IncomeFeedbacks = &BuildPopupFeedback(popup);
  return income;
}

Gear* GearBuilder::Spawn(const GearTemplate& _template, BaseGridSlot& _slot) {
  // Made beside the container, not in it: only a placement puts a gear there, so a copy that a
  // full slot refuses does not pass for its occupant.
  const Engine::SceneObject* container = _slot.m_PlacementContainer.Get();
  // The slot is the parent for now, and the caller still has to hand the gear to Place.
  Engine::SceneObject& copy = _template.Instantiate(_slot.GetWorld(), &_slot.GetObject());
  if (container != nullptr) copy.GetTransform().SetPosition(container->GetTransform().GetPosition());
  return copy.GetComponent<Gear>();
}

}  // namespace Zarvo::Game
