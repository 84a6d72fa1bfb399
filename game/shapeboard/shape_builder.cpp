/*
 * Assembles main and inner shapes as object trees under a given root and hands references to the
 * parts to the shape component. BuildMain takes its numbers and colour from the template's
 * definition; BuildInner uses fixed ones, and its ball stays hidden until the crossing works. Both
 * share the helpers for discs, trails and the income popup.
 */
#include "game/shapeboard/shape_builder.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "engine/feedback/feedback_wait.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/drawables.h"
#include "game/gearboard/income.h"
#include "game/kit/palette.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_level_bar.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_template.h"

namespace Zarvo::Game {

namespace {

namespace Palette = UI::Palette;

constexpr int kLineOrder = 8;
constexpr int kTrailOrder = 10;
constexpr int kBallOrder = 24;
constexpr int kTextOrder = 26;
constexpr int kPopupOrder = 45;

Engine::Disc& Disc(Engine::SceneObject& _object, float _radius, const glm::vec4& _color, int _order) {
  auto& disc = _object.AddComponent<Engine::Disc>();
  disc.m_Radius = _radius;
  disc.m_Color = _color;
  disc.m_SortingOrder = _order;
  return disc;
}

Engine::Trail& BallTrail(Engine::SceneObject& _ball, const glm::vec4& _color, float _seconds, float _width) {
  auto& trail = _ball.AddComponent<Engine::Trail>();
  trail.m_Time = _seconds;
  trail.m_StartWidth = _width;
  trail.m_EndWidth = 0.0F;
  trail.m_Color = _color;
  trail.m_SortingOrder = kTrailOrder;
  return trail;
}

// "+N" over the shape: it pops up, climbs and goes after a moment.
Income& IncomePopup(Engine::SceneObject& _root, float _height) {
  auto& popup = _root.CreateChild("IncomePopup");
  const glm::vec3 from{0.0F, _height, -0.3F};
  popup.GetTransform().SetLocalPosition(from);
  auto& text = popup.AddComponent<Engine::WorldText>();
  text.m_FontSize = 0.32F;
  text.m_Bold = true;
  text.m_Color = Palette::kCoin;
  text.m_SortingOrder = kPopupOrder;
  // Hidden until the first step of the sequence shows it. The sequence sits on a sibling object,
  // because one under the popup would be switched off together with it.
  popup.SetActive(false);

  auto& sequence = _root.CreateChild("IncomeFeedback").AddComponent<Engine::FeedbackSequence>();
  auto& show = sequence.AddStep<Engine::FeedbackSetActive>();
  show.m_TargetObject = &popup;
  show.m_StateOnPlay = Engine::FeedbackSetActive::State::Active;
  auto& climb = sequence.AddStep<Engine::FeedbackTransformTween>();
  climb.m_Target = &popup;
  climb.m_Kind = Engine::TransformTween::Kind::LocalMove;
  // A fixed start brings the popup down again for every play. Starting from the current position,
  // a second play would begin at the top, where the first one ended, and not climb at all.
  climb.m_FromCurrent = false;
  climb.m_From = from;
  climb.m_To = from + glm::vec3(0.0F, 0.6F, 0.0F);
  climb.m_Settings.m_Duration = 0.7F;
  climb.m_Settings.m_Ease = Engine::Easing::Type::OutQuad;
  sequence.AddStep<Engine::FeedbackWait>().m_Duration = 0.5F;
  auto& hide = sequence.AddStep<Engine::FeedbackSetActive>();
  hide.m_TargetObject = &popup;
  hide.m_StateOnPlay = Engine::FeedbackSetActive::State::Inactive;

  auto& income = _root.AddComponent<Income>();
  income.m_Text = &text;
  income.m_IncomeFeedbacks = &sequence;
  return income;
}

}  // namespace

void ShapeBuilder::BuildMain(Engine::SceneObject& _root, const ShapeTemplate& _template) {
  const ShapeDefinition& data = _template.GetData();
  auto& shape = _root.AddComponent<Shape_Main>();
  shape.m_Id = data.m_Id;
  shape.m_Level = data.m_Level;
  shape.m_BaseSpeed = data.m_BaseSpeed;
  shape.m_BaseIncome = data.m_BaseIncome;
  // The working pair starts equal to the base values, speed first and income second. Crossings are
  // paid from this pair, not from m_BaseIncome.
  shape.m_Property = {data.m_BaseSpeed, data.m_BaseIncome};
  shape.m_Color = data.m_Color;
  shape.m_RefNextShape = _template.GetNextShape();
  // The collider has the radius of the body disc, so the rim's extra 0.05 is not part of the area
  // that picks the shape up.
  shape.m_Collider = &_root.AddComponent<Engine::CircleCollider>(kShapeRadius);

  auto& container = _root.CreateChild("Container");
  shape.m_Container = &container;
  auto& rim = container.CreateChild("Rim");
  // At radius 0.47 and one order below the body, only the outer 0.05 of this disc shows, as a
  // ring.
  Disc(rim, kShapeRadius + 0.05F, Palette::kBoard, kShapeOrder - 1);
  auto& body = container.CreateChild("Body");
  shape.m_Mesh = &Disc(body, kShapeRadius, data.m_Color, kShapeOrder);
  auto& level = container.CreateChild("Level");
  level.GetTransform().SetLocalPosition({0.0F, 0.0F, -0.02F});
  auto& text = level.AddComponent<Engine::WorldText>();
  text.m_FontSize = 0.34F;
  text.m_Bold = true;
  text.m_Color = Palette::kBoard;
  text.m_SortingOrder = kTextOrder;
  text.SetText(std::to_string(data.m_Level));
  level.AddComponent<ShapeLevelBar>().m_Text = &text;

  auto& rotate = _root.CreateChild("Rotate");
  shape.m_RotateObject = &rotate;
  auto& ball = rotate.CreateChild("Ball");
  // Turning the parent carries the ball round a circle of radius 0.5, so the ball needs no
  // movement of its own. Its disc of radius 0.1 spans 0.4 to 0.6 from the centre and overlaps the
  // rim.
  ball.GetTransform().SetLocalPosition({0.0F, kOrbitRadius, -0.05F});
  Disc(ball, 0.1F, Palette::kText, kBallOrder);
  shape.m_Ball = &ball;
  shape.m_Trail = &BallTrail(ball, data.m_Color, 0.6F, 0.08F);

  auto& lineObject = _root.CreateChild("Line");
  auto& line = lineObject.AddComponent<Engine::Line>();
  // World-space points do not follow the root when the shape moves, so they have to be set again
  // then. The line starts disabled because it has no points yet.
  line.m_UseWorldSpace = true;
  line.m_Width = 0.035F;
  line.m_Color = glm::vec4(glm::vec3(data.m_Color), 0.45F);
  line.m_SortingOrder = kLineOrder;
  line.SetEnabled(false);
  shape.m_LineRenderer = &line;
  shape.m_IncomeComponent = &IncomePopup(_root, 0.55F);
}

void ShapeBuilder::BuildInner(Engine::SceneObject& _root) {
  auto& shape = _root.AddComponent<Shape_Inner>();
  shape.m_Id = "Shape_Inner";
  auto& container = _root.CreateChild("Container");
  shape.m_Container = &container;
  auto& ball = container.CreateChild("Ball");
  // Shape_Inner later rewrites only x and y, so the depth set here stays.
  ball.GetTransform().SetLocalPosition(glm::vec3(0.0F));
  Disc(ball, 0.11F, Palette::kText, kBallOrder);
  // The text colour is only a start value: PlayAnimation replaces it with the mean of the two main
  // colours.
  shape.m_Trail = &BallTrail(ball, Palette::kText, 4.0F, 0.1F);
  ball.SetActive(false);
  shape.m_Ball = &ball;
  shape.m_IncomeComponent = &IncomePopup(_root, 0.3F);
}

}  // namespace Zarvo::Game
