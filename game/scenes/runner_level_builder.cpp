/*
 * Builds the scene objects of a runner level from a JSON file, with defaults for numbers and texts
 * that are missing or mistyped. Build lays the main path first, since the branch, the finish line,
 * the runner and the group spots are placed on it or tied to it. Groups of track objects are not
 * made directly: GroupTemplate wraps each one in a template, the difficulty picks from these, and
 * Instantiate then runs BuildObject for each item. The built objects are handed to the shared
 * RunnerLevel through Watch, so that component has to exist before them.
 */
#include "game/scenes/runner_level_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/line.h"
#include "engine/render/world_text.h"
#include "game/core/level_kind.h"
#include "game/kit/palette.h"
#include "game/runner/collectible.h"
#include "game/runner/color_gate.h"
#include "game/runner/connection_select_system.h"
#include "game/runner/effectors.h"
#include "game/runner/horizontal_movement_system.h"
#include "game/runner/jump_system.h"
#include "game/runner/numeric_gate.h"
#include "game/runner/runner_generator.h"
#include "game/runner/runner_level.h"
#include "game/runner/track_object_builder.h"

namespace Zarvo::Game::RunnerLevelBuilder {

namespace {

namespace RG = RunnerGenerator;
using Engine::Json;

constexpr float kTrackOrder = 5;
constexpr float kObstacleReach = 0.5F;  // a runner higher than this clears an obstacle

// A missing key or a value that is not a number gives the default. No range is checked here;
// callers that need limits apply them.
float Number(const Json& _json, const char* _key, float _default) {
  const auto it = _json.find(_key);
  return it != _json.end() && it->is_number() ? it->get<float>() : _default;
}
std::string Text(const Json& _json, const char* _key, const std::string& _default) {
  const auto it = _json.find(_key);
  return it != _json.end() && it->is_string() ? it->get<std::string>() : _default;
}
// Entries that do not start with two numbers are dropped, which shifts the index of the points
// after them. The branch's from_point and to_point therefore count in the filtered list, not in
// the file's.
std::vector<glm::vec3> Points(const Json& _json) {
  std::vector<glm::vec3> points;
  if (!_json.is_array()) return points;
  for (const Json& p : _json)
    if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
      points.emplace_back(p[0].get<float>(), p[1].get<float>(), 0.0F);
  return points;
}
// A whole number within a sane range (a rate or an index from the file).
int Whole(const Json& _json, const char* _key, int _default) {
  const float value = Number(_json, _key, static_cast<float>(_default));
  // Clamped before the cast, because converting a float that does not fit an int is undefined. The
  // fraction is cut off: 2.9 gives 2.
  return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1000.0F, 1000.0F)) : _default;
}
// Accepts exactly "#" and six hexadecimal digits. from_chars stops at the first other character,
// so "#12G456" leaves end short of the end of the string and gives the default.
glm::vec4 Colour(const std::string& _hex, const glm::vec4& _default) {
  std::uint32_t rgb = 0;
  if (_hex.size() != 7 || _hex[0] != '#') return _default;
  const auto [end, error] = std::from_chars(_hex.data() + 1, _hex.data() + _hex.size(), rgb, 16);
  return error == std::errc() && end == _hex.data() + _hex.size() ? UI::Palette::Hex(rgb) : _default;
}

// Puts the path and its drawn road on one object. The road is 120 straight pieces between 121
// samples from 0 to 1, so its detail does not grow with the length of the path.
Engine::SplinePath& BuildPath(Engine::SceneObject& _parent, const char* _name, std::vector<glm::vec3> _points,
                              float _width, const glm::vec4& _color) {
  auto& object = _parent.CreateChild(_name);
  auto& path = object.AddComponent<Engine::SplinePath>();
  path.m_Up = RG::kTrackUp;
  path.SetPoints(_points, false);
  auto& road = object.AddComponent<Engine::Line>();
  for (int i = 0; i <= 120; ++i) road.m_Points.push_back(path.EvaluatePosition(i / 120.0));
  road.m_Width = _width;
  road.m_Color = _color;
  road.m_SortingOrder = kTrackOrder;
  return path;
}

// One track object of a group, from its line in the level file.
void BuildObject(Engine::SceneObject& _row, const Json& _item, RG::RunnerLevel& _level,
                 std::vector<Engine::Ref<RG::Gate>>& _related) {
  const std::string kind = Text(_item, "kind", "");
  auto& object = _row.CreateChild(kind);
  // Only the sideways offset is set here; the distance along the track comes from the row node
  // that GroupTemplate made.
  object.GetTransform().SetLocalPosition({Number(_item, "x", 0.0F), 0.0F, 0.0F});
  // The width from the file counts for obstacles, speed effectors and gates. Collectibles and jump
  // effectors have fixed sizes.
  const glm::vec2 size{Number(_item, "width", 2.4F), 0.6F};
  RG::Interactable* built = nullptr;
  if (kind == "Collectible") {
    auto& coin = RG::BuildTrackObject<RG::Collectible>(object, {0.6F, 0.6F}, UI::Palette::kCoin);
    coin.m_DestroyOnInteraction = true;
    built = &coin;
  } else if (kind == "Obstacle") {
    auto& wall = RG::BuildTrackObject<RG::Obstacle>(object, size, UI::Palette::kBad);
    wall.m_MaxHeight = kObstacleReach;
    built = &wall;
  } else if (kind == "JumpEffector") {
    auto& jump = RG::BuildTrackObject<RG::JumpEffector>(object, {1.6F, 0.8F}, UI::Palette::kAccent);
    jump.m_JumpHeight = Number(_item, "height", 2.0F);
    jump.m_EffectDuration = Number(_item, "duration", 0.6F);
    built = &jump;
  } else if (kind == "SpeedEffector") {
    auto& speed = RG::BuildTrackObject<RG::SpeedEffector>(object, size, UI::Palette::kPanelLight);
    const std::string op = Text(_item, "operator", "Add");
    using Op = RG::SpeedEffector::Operator;
    const std::map<std::string, Op> ops{{"Add", Op::Add}, {"Subtract", Op::Subtract}, {"Multiply", Op::Multiply},
                                        {"Divide", Op::Divide}, {"Equality", Op::Equality}};
    // An unknown operator falls back to Add, where at() alone would throw.
    speed.m_Operator = ops.contains(op) ? ops.at(op) : Op::Add;
    speed.m_Speed = Number(_item, "speed", 1.0F);
    speed.m_EffectDuration = Number(_item, "duration", 1.0F);
    built = &speed;
  } else if (kind == "NumericGate") {
    auto& gate = RG::BuildTrackObject<RG::NumericGate>(object, size, RG::kGateColor);
    using Op = RG::NumericGate::Operation;
    const std::string op = Text(_item, "op", "Add");
    // Any other word, a misspelt one included, means Add.
    gate.m_Operation = op == "Subtract" ? Op::Subtract : op == "Multiply" ? Op::Multiply : op == "Divide" ? Op::Divide : Op::Add;
    gate.m_Value = Number(_item, "value", 0.0F);
    gate.m_GateType = Text(_item, "type", "");
    // Relies on BuildTrackObject giving the container a child named "Plate". The result is not
    // checked, here or for the colour gate, so the name must stay the same on both sides.
    auto& plate = *gate.m_Container.Get()->FindChild("Plate");
    auto text = [&](const char* _name, float _y, float _size) -> Engine::WorldText& {
      auto& t = plate.CreateChild(_name).AddComponent<Engine::WorldText>();
      t.GetTransform().SetLocalPosition({0.0F, _y, 0.0F});
      t.m_FontSize = _size;
      t.m_Bold = true;
      t.m_Color = UI::Palette::kText;
      t.m_SortingOrder = 22;
      return t;
    };
    gate.m_NumericText = Engine::Ref<Engine::WorldText>(&text("Number", 0.0F, 0.45F));
    gate.m_TypeText = Engine::Ref<Engine::WorldText>(&text("Type", 0.55F, 0.3F));
    // Comes after the value, the operation and the texts are set, so that it works on the finished
    // gate.
    gate.OnValidate();
    built = &gate;
  } else if (kind == "ColorGate") {
    auto& gate = RG::BuildTrackObject<RG::ColorGate>(object, size, RG::kGateColor);
    gate.m_RunnerColor = Colour(Text(_item, "color", ""), UI::Palette::kGood);
    // The gate takes the same colour as the runner colour, at an opacity of 0.75.
    gate.m_GateColor = glm::vec4(glm::vec3(gate.m_RunnerColor), 0.75F);
    gate.m_Renderer = Engine::Ref<Engine::Drawable>(
        gate.m_Container.Get()->FindChild("Plate")->GetComponent<Engine::RoundedRect>());
    gate.OnValidate();
    built = &gate;
  } else {
    Engine::Log::Warning("Runner level: unknown track object kind '" + kind + "' skipped");
    // The child was created before its kind was known, so it is removed again. Returning here also
    // keeps the null pointer from reaching Watch.
    object.Destroy();
    return;
  }
  _level.Watch(*built);
  // Only gates can be related; the flag is ignored on the other kinds.
  if (auto* gate = dynamic_cast<RG::Gate*>(built); gate != nullptr && _item.value("related", false))
    _related.emplace_back(gate);
}

// The lambda runs at Instantiate, after this function has returned, so it holds its own copy of
// the items and a Ref to the level in place of references. If the level is gone by then, the group
// stays empty.
RG::GroupTemplate GroupTemplate(const std::string& _name, const Json& _items, RG::RunnerLevel& _level) {
  const Engine::Ref<RG::RunnerLevel> level(&_level);
  return std::make_shared<Engine::Template>(_name, [_items, level](Engine::SceneObject& _root) {
    auto& group = _root.AddComponent<RG::RunnerObjectGroup>();
    (void)group;
    std::vector<Engine::Ref<RG::Gate>> related;
    if (!_items.is_array() || level.Get() == nullptr) return;
    for (const Json& item : _items) {
      // Objects ahead of the group's spot stand in a row node that far along; the row's objects
      // then snap to the path's point there.
      auto& row = _root.CreateChild("Row");
      row.GetTransform().SetLocalPosition({0.0F, Number(item, "ahead", 0.0F), 0.0F});
      BuildObject(row, item, *level.Get(), related);
    }
    // Links each related gate of the group to all the others: three gates give six links, two on
    // each. This waits until the rows are built, because an earlier gate cannot point to a later
    // one before it exists.
    for (auto& gate : related)
      for (auto& other : related)
        if (gate.Get() != other.Get()) gate.Get()->m_RelatedGates.push_back(other);
  });
}

}  // namespace

// The level kind, the level and the generator are added before the file is read, so a failed read
// still leaves them on the root, without a track or a runner.
void Build(Engine::Scene& _scene) {
  Engine::World& world = _scene.GetWorld();
  auto& root = _scene.CreateObject("RunnerLevel");
  auto& kind = root.AddComponent<Core::LevelKind>();
  kind.m_ShowsBoardHud = false;
  kind.m_Hint = "Drag sideways to steer, reach the finish";
  auto& level = root.AddComponent<RG::RunnerLevel>();
  auto& generator = root.AddComponent<RG::RunnerGenerator>();

  Json data;
  std::string error;
  const auto file = world.GetSettings().m_ContentDir / "levels" / "runner" / "runner_level_1.json";
  if (!Engine::ReadJsonFile(file, data, error) || !data.is_object()) {
    Engine::Log::Error("Runner level: cannot read " + file.string() + ": " + (error.empty() ? "not an object" : error));
    return;
  }
  const Json& track = data.value("track", Json::object());
  std::vector<glm::vec3> points = Points(track.value("points", Json::array()));
  if (points.size() < 2) {
    Engine::Log::Error("Runner level: the track needs at least two points");
    return;
  }
  const float width = Number(track, "width", 6.0F);
  generator.m_PlatformSize = {width, 0.2F};
  auto& main = BuildPath(root, "Path", points, width, UI::Palette::kBoard);
  generator.m_Path = Engine::Ref<Engine::SplinePath>(&main);
  const Json& branchData = track.value("branch", Json::object());
  // A missing branch, or one with fewer than two usable points, leaves the main path without a
  // junction.
  if (std::vector<glm::vec3> branchPoints = Points(branchData.value("points", Json::array())); branchPoints.size() >= 2) {
    auto& branch = BuildPath(root, "Branch", branchPoints, width * 0.8F, UI::Palette::kPanelLight);
    // A negative index becomes 0. Cast without that floor, it would turn into a huge unsigned
    // number and the junction would be dropped.
    const auto from = static_cast<std::size_t>(std::max(0, Whole(branchData, "from_point", 0)));
    const auto to = static_cast<std::size_t>(std::max(0, Whole(branchData, "to_point", 0)));
    // The main path leads into the branch's first point at from, and the branch's last point leads
    // back to the main path at to. An index beyond the main path's points drops only that link.
    if (from < points.size()) main.AddJunction(from, {{Engine::Ref<Engine::SplinePath>(&branch), 0}});
    if (to < points.size())
      branch.AddJunction(branchPoints.size() - 1, {{Engine::Ref<Engine::SplinePath>(&main), to}});
  }

  // The finish line where the main path ends (the branch rejoins before).
  auto& finishObject = root.CreateChild("Finish");
  // Positions on a path run from 0 to 1, so this is just short of the end. The rotation of the
  // sample turns the finish line with the track.
  const Engine::SplineSample end = main.Evaluate(0.985);
  finishObject.GetTransform().SetPosition(end.m_Position);
  finishObject.GetTransform().SetRotation(end.m_Rotation);
  auto& finish = RG::BuildTrackObject<RG::FinishLine>(finishObject, {width, 0.8F}, UI::Palette::kText);
  level.Watch(finish);

  // A missing value keeps the component's own default, and a negative one becomes 0.
  level.m_CoinsPerCollectible = std::max(0, Whole(data, "coins_per_collectible", level.m_CoinsPerCollectible));
  const Json& runnerData = data.value("runner", Json::object());
  auto& runnerObject = root.CreateChild("Runner");
  RG::Runner& runner = RG::BuildRunner(runnerObject, main, UI::Palette::kWaiting);
  level.m_Runner = Engine::Ref<RG::Runner>(&runner);
  // The cast is unchecked: BuildRunner has to have made the movement system a
  // HorizontalMovementSystem, or the writes below go to the wrong type.
  auto& movement = static_cast<RG::HorizontalMovementSystem&>(*runner.m_MovementSystem.Get());
  movement.m_MoveSpeed = Number(runnerData, "move_speed", 7.0F);
  movement.m_HorizontalMoveSpeed = Number(runnerData, "steer_speed", 1.0F);
  movement.m_HorizontalSmoothing = Number(runnerData, "smoothing", 0.25F);
  // The pair is wrapped in an array so that Points can check it: limits of [-2, 2] become the
  // single point (-2, 2), which is read back as the two limits. Without two numbers the component
  // keeps its own limits.
  if (auto limits = Points(Json::array({runnerData.value("limits", Json::array())})); !limits.empty())
    movement.m_HorizontalLimits = {limits.front().x, limits.front().y};
  runner.m_JumpSystem.Get()->m_JumpHeight = Number(runnerData, "jump_height", 2.0F);
  runner.m_JumpSystem.Get()->m_JumpSpeed = Number(runnerData, "jump_speed", 4.0F);
  if (auto* select = runnerObject.FindChild("Systems")->GetComponent<RG::ConnectionSelectSystem>())
    select->m_ConnectionIndex = Whole(runnerData, "junction_choice", -1);

  // The groups the difficulty picks, at even spots along the main path.
  const Json& groups = data.value("groups", Json::object());
  auto difficulty = std::make_shared<RG::RunnerDifficultyData>();
  const Json& diff = data.value("difficulty", Json::object());
  difficulty->m_PlacementOrder = Text(diff, "placement", "Ordered") == "Random"
                                     ? RG::RunnerDifficultyData::PlacementOrder::Random
                                     : RG::RunnerDifficultyData::PlacementOrder::Ordered;
  difficulty->m_EasyGroupRate = Whole(diff, "easy_rate", 0);
  difficulty->m_MediumGroupRate = Whole(diff, "medium_rate", 0);
  difficulty->m_HardGroupRate = Whole(diff, "hard_rate", 0);
  // Gives the templates in the order listed. A name that is not in the groups gets a warning and
  // leaves no gap, and a name listed twice gives two templates.
  auto list = [&](const char* _key) {
    std::vector<RG::GroupTemplate> templates;
    for (const Json& name : diff.value(_key, Json::array()))
      if (name.is_string() && groups.contains(name.get<std::string>()))
        templates.push_back(GroupTemplate(name.get<std::string>(), groups.at(name.get<std::string>()), level));
      else Engine::Log::Warning("Runner level: no group named " + name.dump() + "; skipped");
    return templates;
  };
  difficulty->m_OrderedGroup = list("ordered");
  difficulty->m_EasyGroups = list("easy");
  difficulty->m_MediumGroups = list("medium");
  difficulty->m_HardGroups = list("hard");
  generator.m_LevelDifficulty = difficulty;

  auto& container = root.CreateChild("Objects");
  generator.m_LevelContainer = Engine::Ref<Engine::SceneObject>(&container);
  const Json& spots = data.value("spots", Json::object());
  const float length = main.GetLength();
  // Without values from the file, the spots run from a tenth to nine tenths of the path. The end
  // is clamped to no less than the start, so the groups keep their order along the path.
  const float first = std::clamp(Number(spots, "start", 0.1F * length), 0.0F, length);
  const float last = std::clamp(Number(spots, "end", 0.9F * length), first, length);
  // Asked for once and kept, so that the spot count and the groups placed below come from the same
  // list.
  const std::vector<RG::GroupTemplate> picked = difficulty->GetGroupList();
  generator.m_TotalObjectSpot = static_cast<int>(picked.size());
  for (std::size_t i = 0; i < picked.size(); ++i) {
    // With a start of 10, an end of 90 and five groups, the spots are 10, 30, 50, 70 and 90. A
    // single group stands at the start, which also avoids dividing 0 by 0.
    const float along = picked.size() == 1 ? first : first + (last - first) * static_cast<float>(i) / (picked.size() - 1);
    auto& groupObject = picked[i]->Instantiate(world, &container);
    groupObject.GetTransform().SetPosition(main.EvaluatePosition(along / length));
    if (auto* group = groupObject.GetComponent<RG::RunnerObjectGroup>()) {
      group->m_AssignedSpot = static_cast<int>(i);
      // The group has to stand at its spot, with its objects built, before they are snapped to the
      // path.
      group->SyncObjectsToVolume(main, generator.m_ObjectOffsetY);
    }
  }

  auto& view = root.CreateChild("VirtualCamera");
  view.GetTransform().SetPosition({0.0F, 3.0F, -10.0F});
  auto& camera = view.AddComponent<Engine::VirtualCamera>();
  camera.SetOrthographicSize(9.0F);
  camera.SetPriority(20);
  level.m_Camera = Engine::Ref<Engine::SceneObject>(&view);
}

}  // namespace Zarvo::Game::RunnerLevelBuilder
