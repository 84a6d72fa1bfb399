/*
 * Reads the curve board's file into a record, repairs its numbers, measures the area of its cells
 * and builds the level from it. The bounds are worked out before the record is moved into the
 * board builder. There the main curves are made before the inside ones, because each inside curve
 * is linked to the main curves of its column and row. A curve's place comes from its matrix cell
 * times one shared spacing. Its open and locked looks sit side by side under the curve's object,
 * and two feedbacks switch between them.
 */
#include "game/scenes/curve_board_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/camera/camera_target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "engine/render/drawables.h"
#include "engine/ui/canvas_scaler.h"
#include "game/core/level_kind.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/box_framing.h"
#include "game/gearboard/gear_builder.h"
#include "game/gearboard/income.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/kit/palette.h"
#include "game/scenes/earning_period.h"
#include "game/scenes/world_label.h"
#include "game/shapeboard/curve_board_data.h"
#include "game/shapeboard/lissajous_controller.h"
#include "game/ui/curve_board_layout.h"
#include "game/ui/property_btn_unlock_curve.h"

namespace Zarvo::Game::CurveBoardBuilder {

namespace {

using Curve = CurveBoardData::Curve;

// Drawing order inside a cell, from back to front: tile, guide lines, trail, ball, then the
// padlock and the earning label.
constexpr int kTileOrder = 2;
constexpr int kLineOrder = 8;
constexpr int kTrailOrder = 10;
constexpr int kBallOrder = 12;
constexpr int kLabelOrder = 14;
constexpr float kDefaultIntensity = 4.0F;  // content colours are what this intensity shows
constexpr float kTopBar = 290.0F;           // reference pixels of the top bar and its pills
constexpr float kFramePadding = 0.2F;       // world units round the board

// The curve's colour from content: drawn colour over the default intensity, so that the glow
// (colour x intensity) shows it as authored.
glm::vec4 BaseColor(const Curve& _data) {
  // Starts as white, which is what a colour that does not parse falls back to.
  float rgb[3] = {1.0F, 1.0F, 1.0F};
  // Content may leave out the hash: "FF8000" is read as "#FF8000".
  const std::string hex = _data.m_Color.empty() || _data.m_Color[0] == '#' ? _data.m_Color : "#" + _data.m_Color;
  if (!Managers::LevelManager::ParseHtmlColor(hex, rgb))
    Engine::Log::Warning("Curve board: " + _data.m_Id + " has no colour \"" + _data.m_Color + "\"; white is used");
  // A full channel of 1.0 is stored as 0.25, and 0.25 times the intensity of 4 gives 1.0 again.
  return {rgb[0] / kDefaultIntensity, rgb[1] / kDefaultIntensity, rgb[2] / kDefaultIntensity, 1.0F};
}

// A feedback that switches _on on and _off off, with a pop of _pop (the tile: the balls are placed in
// world space and must not be carried by a scale) when there is one.
Engine::FeedbackSequence& Switch(Engine::SceneObject& _holder, const char* _name, Engine::SceneObject& _on,
                                 Engine::SceneObject& _off, Engine::SceneObject* _pop) {
  // The feedback gets a child object of its own beside the two looks, not inside one, so hiding a
  // look does not switch off the feedback that hides it.
  auto& sequence = _holder.CreateChild(_name).AddComponent<Engine::FeedbackSequence>();
  auto& show = sequence.AddStep<Engine::FeedbackSetActive>();
  show.m_TargetObject = &_on;
  show.m_StateOnPlay = Engine::FeedbackSetActive::State::Active;
  auto& hide = sequence.AddStep<Engine::FeedbackSetActive>();
  hide.m_TargetObject = &_off;
  hide.m_StateOnPlay = Engine::FeedbackSetActive::State::Inactive;
  if (_pop != nullptr) {
    auto& pop = sequence.AddStep<Engine::FeedbackTransformTween>();
    pop.m_Target = _pop;
    pop.m_Kind = Engine::TransformTween::Kind::LocalScale;
    // Starts from the fixed 1.15 and not from the scale of the moment, so playing it again halfway
    // does not add up. The end value of 1 must stay the target's resting scale.
    pop.m_FromCurrent = false;
    pop.m_From = glm::vec3(1.15F);
    pop.m_To = glm::vec3(1.0F);
    pop.m_Settings.m_Duration = 0.35F;
    pop.m_Settings.m_Ease = Engine::Easing::Type::OutQuad;
  }
  return sequence;
}

// A padlock drawn from a ring and a box.
void Padlock(Engine::SceneObject& _parent, float _size) {
  // Each measure is a multiple of _size, so the parts keep their proportions: at 1.2 the body is
  // 0.6 by 0.48.
  auto& shackle = _parent.CreateChild("Shackle");
  shackle.GetTransform().SetLocalPosition({0.0F, 0.12F * _size, 0.0F});
  shackle.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
  auto& ring = shackle.AddComponent<Engine::Ring>();
  ring.m_Radius = 0.2F * _size;
  ring.m_Thickness = 0.06F * _size;
  // Half a ring, turned by the 90 degrees above, makes the arch over the body.
  ring.m_FillAmount = 0.5F;
  ring.m_Color = UI::Palette::kDisabled;
  ring.m_SortingOrder = kLabelOrder;
  auto& body = _parent.CreateChild("Body").AddComponent<Engine::RoundedRect>();
  body.GetTransform().SetLocalPosition({0.0F, -0.12F * _size, 0.0F});
  body.m_Size = glm::vec2(0.5F, 0.4F) * _size;
  body.m_CornerRadius = 0.06F * _size;
  body.m_Color = UI::Palette::kDisabled;
  body.m_SortingOrder = kLabelOrder;
}

Engine::Line& GuideLine(Engine::SceneObject& _container, const char* _name, const glm::vec4& _color) {
  auto& line = _container.CreateChild(_name).AddComponent<Engine::Line>();
  // Points given to this line are world positions and do not follow the curve's object. None are
  // set here.
  line.m_UseWorldSpace = true;
  line.m_Width = 0.05F;
  // The colour passed in has already been divided by the default intensity, so it is multiplied
  // back: the line has no glow to do it. The alpha keeps it fainter than the ball.
  line.m_Color = glm::vec4(glm::vec3(_color) * kDefaultIntensity, 0.45F);
  line.m_SortingOrder = kLineOrder;
  return line;
}

LissajousCurve& BuildCurve(Engine::SceneObject& _board, const Curve& _data, bool _isMain, float _space) {
  auto& object = _board.CreateChild(_data.m_Id.empty() ? std::string("Curve") : _data.m_Id);
  // Cell (2, 1) at a spacing of 3 lands at (6, 3) relative to the board.
  object.GetTransform().SetLocalPosition({_data.m_Matrix.x * _space, _data.m_Matrix.y * _space, 0.0F});
  auto& curve = object.AddComponent<LissajousCurve>();
  curve.m_Id = _data.m_Id;
  curve.m_PerEarningTour = _data.m_PerEarningTour;
  curve.m_TimeSpeed = _data.m_TimeSpeed;
  curve.m_Multiplier = _data.m_Multiplier;
  curve.m_Color = BaseColor(_data);
  curve.m_FrequencyX = _data.m_FrequencyX;
  curve.m_AmplitudeX = _data.m_AmplitudeX;
  curve.m_PosOffsetX = _data.m_PosOffsetX;
  curve.m_FrequencyY = _data.m_FrequencyY;
  curve.m_AmplitudeY = _data.m_AmplitudeY;
  curve.m_PosOffsetY = _data.m_PosOffsetY;
  curve.m_isMain = _isMain;
  curve.m_isUnLocked = _data.m_isUnLocked;
  curve.m_Matrix = _data.m_Matrix;

  auto& tile = object.CreateChild("Tile").AddComponent<Engine::RoundedRect>();
  // Less than the full spacing, to leave a gap between neighbours: at 3 a tile is 2.76 wide and
  // the gap is 0.24.
  tile.m_Size = glm::vec2(_space * 0.92F);
  tile.m_CornerRadius = 0.3F;
  tile.m_Color = _isMain ? UI::Palette::kPanel : UI::Palette::kBoard;
  tile.m_SortingOrder = kTileOrder;

  // Holds what belongs to an open curve, the ball with its trail and the guide lines, so one
  // switch shows or hides them together.
  auto& container = object.CreateChild("Container");
  auto& ball = container.CreateChild("Ball");
  auto& disc = ball.AddComponent<Engine::Disc>();
  disc.m_Radius = _isMain ? 0.16F : 0.13F;
  disc.m_SortingOrder = kBallOrder;
  auto& trail = ball.AddComponent<Engine::Trail>();
  trail.m_Color = glm::vec4(0.0F, 0.0F, 0.0F, 0.9F);  // the glow gives it its colour
  trail.m_StartWidth = _isMain ? 0.09F : 0.11F;
  trail.m_EndWidth = 0.0F;
  trail.m_Time = 10.0F;
  trail.m_SortingOrder = kTrailOrder;
  curve.m_Ball = &ball;
  curve.m_Trail = &trail;
  curve.m_Container = &container;
  curve.m_Lines = {Engine::Ref<Engine::Line>(&GuideLine(container, "Line0", curve.m_Color)),
                   Engine::Ref<Engine::Line>(&GuideLine(container, "Line1", curve.m_Color))};

  auto& locked = object.CreateChild("Locked");
  Padlock(locked, _isMain ? 0.8F : 1.2F);
  // Only inside curves get an earning label and an income popup; on a main curve m_Income stays
  // unset, and code that uses it must allow for that.
  if (!_isMain) {
    auto& earning = WorldLabel(object, "Earning", "+" + std::to_string(_data.m_PerEarningTour), 0.36F,
                               UI::Palette::kTextDim, kLabelOrder);
    // Measured from the tile's lower edge, which is 0.46 of the spacing below the centre: at 3
    // that is -1.38, and the label sits 0.3 above it, at -1.08.
    earning.GetObject().GetTransform().SetLocalPosition({0.0F, -_space * 0.46F + 0.3F, -0.01F});
    curve.m_Income = &GearBuilder::BuildIncomePopup(object, {0.0F, 0.7F, -0.05F}, 0.5F);
  }
  // Only opening pops the tile; the way back to locked is a plain switch.
  curve.m_UnLockedFeedbacks = &Switch(object, "UnLockedFeedbacks", container, locked, &tile.GetObject());
  curve.m_LockedFeedbacks = &Switch(object, "LockedFeedbacks", locked, container, nullptr);
  // The starting look is set directly and must agree with m_isUnLocked. Playing the feedback
  // instead would pop each open tile when the board is built.
  container.SetActive(curve.m_isUnLocked);
  locked.SetActive(!curve.m_isUnLocked);
  return curve;
}

// Bad numbers from the file that would stop the board: a period or a spacing that is not a
// positive number.
void Repair(CurveBoardData& _data) {
  _data.m_CurrencyTimePeriod = EarningPeriod::Checked(_data.m_CurrencyTimePeriod, "Curve board");
  // Written as a negated test so that NaN and infinity are caught along with zero and negative
  // numbers.
  if (!(std::isfinite(_data.m_CurveSpace) && _data.m_CurveSpace > 0.0F)) {
    Engine::Log::Warning("Curve board: m_CurveSpace must be above 0; 3 is used");
    _data.m_CurveSpace = 3.0F;
  }
  for (Curve& curve : _data.m_InsideCurves)
    if (curve.m_PerEarningTour < 0) {
      Engine::Log::Warning("Curve board: " + curve.m_Id + " earns less than nothing; 0 is used");
      curve.m_PerEarningTour = 0;
    }
}

}  // namespace

// The record is taken by value, so repairs stay out of the caller's copy and a caller that is done
// with it can move it in.
LissajousController& BuildBoard(Engine::SceneObject& _root, CurveBoardData _data) {
  CurveBoardData& data = _data;
  Repair(data);  // a second repair finds nothing to say
  auto& board = _root.CreateChild("Board");
  auto& controller = board.AddComponent<LissajousController>();
  controller.m_CurrencyTimePeriod = data.m_CurrencyTimePeriod;
  const float space = data.m_CurveSpace;
  for (const Curve& curve : data.m_MainHorizontalCurves)
    controller.m_MainHorizontalCurves.emplace_back(&BuildCurve(board, curve, true, space));
  for (const Curve& curve : data.m_MainVerticalCurves)
    controller.m_MainVerticalCurves.emplace_back(&BuildCurve(board, curve, true, space));
  // Horizontal mains are matched by column and vertical mains by row: an inside curve at (2, 1)
  // takes the horizontal one with x 2 and the vertical one with y 1. The comparison is exact, the
  // first match wins, and no match gives null.
  auto mainOf = [](const std::vector<Engine::Ref<LissajousCurve>>& _mains, bool _column, float _index) {
    for (const auto& ref : _mains)
      if (LissajousCurve* main = ref.Get(); main != nullptr && (_column ? main->m_Matrix.x : main->m_Matrix.y) == _index)
        return main;
    return static_cast<LissajousCurve*>(nullptr);
  };
  for (const Curve& inside : data.m_InsideCurves) {
    LissajousCurve& curve = BuildCurve(board, inside, false, space);
    curve.m_HorizontalCurve = mainOf(controller.m_MainHorizontalCurves, true, inside.m_Matrix.x);
    curve.m_VerticalCurve = mainOf(controller.m_MainVerticalCurves, false, inside.m_Matrix.y);
    // A curve missing one of its mains is still built and handed to the controller, with that link
    // null.
    if (!curve.m_HorizontalCurve || !curve.m_VerticalCurve)
      Engine::Log::Warning("Curve board: " + inside.m_Id + " has no main curve for its column or row");
    controller.m_InsideCurves.emplace_back(&curve);
  }
  return controller;
}

void Build(Engine::Scene& _scene) {
  Engine::World& world = _scene.GetWorld();
  auto& root = _scene.CreateObject("CurveBoard");
  // No gear board here: its legend, boosts and tutorial stay hidden; the cards open curves.
  auto& kind = root.AddComponent<Core::LevelKind>();
  kind.m_ShowsBoardHud = false;
  kind.m_ShowsUpgrades = true;
  kind.m_Hint = "Open curves: their crossings pay";
  auto& level = root.AddComponent<Managers::LevelManager>();
  auto& groupObject = root.CreateChild("CameraTargetGroup");
  auto& group = groupObject.AddComponent<Engine::CameraTargetGroup>();
  level.m_CameraTargetGroup = &group;

  Engine::Json json;
  std::string error;
  const auto file = world.GetSettings().m_ContentDir / "levels" / "curves" / "curve_board_1.json";
  // Leaves before the board, the camera and the card are made. The level manager, the level kind
  // and the camera target group already exist by then, so the empty level still has them.
  if (!Engine::ReadJsonFile(file, json, error) || !json.is_object()) {
    Engine::Log::Error("Curve board: cannot read " + file.string() + ": " + (error.empty() ? "not an object" : error));
    return;
  }
  CurveBoardData data;
  Engine::Records::Report report;
  Engine::Records::Read(json, data, report);
  for (const std::string& problem : report.m_Problems) Engine::Log::Warning("Curve board: " + problem);
  // Must come before the bounds below, which multiply by the spacing: the camera has to frame the
  // same numbers the board is built with.
  Repair(data);
  // Every cell, main curves included, whole between the top bar and the card: the board is small
  // enough to be shown entire from the start, and a view framed on the open curves cut the cells
  // at its edges.
  const float half = 0.5F * data.m_CurveSpace;
  glm::vec2 low(0.0F);
  glm::vec2 high(0.0F);
  bool any = false;
  for (const auto* list : {&data.m_MainHorizontalCurves, &data.m_MainVerticalCurves, &data.m_InsideCurves})
    for (const Curve& curve : *list) {
      const glm::vec2 at = curve.m_Matrix * data.m_CurveSpace;
      // The first cell sets both corners, so the origin is not drawn into the bounds when no curve
      // stands there. Cells (1, 0) and (3, 2) at a spacing of 3 give low (3, 0) and high (9, 6).
      low = any ? glm::min(low, at) : at;
      high = any ? glm::max(high, at) : at;
      any = true;
    }
  // The record is moved away here, so nothing below may read it; the bounds and the half cell are
  // already in locals.
  BuildBoard(root, std::move(data));

  auto& view = root.CreateChild("VirtualCamera");
  view.GetTransform().SetPosition({0.5F * (low + high), -10.0F});
  auto& camera = view.AddComponent<Engine::VirtualCamera>();
  camera.SetPriority(1);
  auto& framing = view.AddComponent<BoxFraming>();
  framing.m_VCam = &camera;
  // The bounds so far run through cell centres, so half a cell and the padding are added on each
  // side: with a spacing of 3 that is 1.7, and low (3, 0) becomes (1.3, -1.7).
  framing.m_Min = low - glm::vec2(half + kFramePadding);
  framing.m_Max = high + glm::vec2(half + kFramePadding);
  framing.m_TopBar = kTopBar;
  framing.m_BottomBar = UI::CurveBoardLayout::kBottomBar;

  // A tap speeds the game up here too: the curves move and earn in game time.
  root.CreateChild("TapTapController").AddComponent<TapTapController>();
  // Builds the card once, in the loop's first part, then climbs from its object through the
  // parents to the nearest canvas scaler. If none is found, m_Scaler stays as it was.
  for (Engine::SceneObject* at = &UI::CurveBoardLayout::Build(root).GetObject(); at != nullptr; at = at->GetParent())
    if (auto* scaler = at->GetComponent<Engine::UI::CanvasScaler>()) {
      framing.m_Scaler = scaler;
      break;
    }
}

}  // namespace Zarvo::Game::CurveBoardBuilder
