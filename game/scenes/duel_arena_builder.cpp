/*
 * Builds a duel from layout data: the layer rules first, then the camera, the walls, the two sides
 * and the countdown, each wired into one controller. Both sides go through the same function,
 * which gives a player a track, a shooting direction, a name plate and templates for its shapes
 * and bullets. A shape that passes the firing point on the track triggers the player's Shoot. The
 * templates run later, whenever an object is made from them, so they carry copies of the layout's
 * values. The level entry point finds the layout in the asset store and adds the opponents it
 * names.
 */
#include "game/scenes/board_camera.h"
#include "game/scenes/duel_arena_builder.h"

#include <array>
#include <string>
#include <utility>

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawables.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_path.h"
#include "game/data/duel_ai_data.h"
#include "game/duel/bullet.h"
#include "game/duel/duel_controller.h"
#include "game/duel/duel_player_ai.h"
#include "game/duel/duel_pace_label.h"
#include "game/duel/duel_player_indicator.h"
#include "game/duel/duel_player_you.h"
#include "game/duel/shape_duel.h"
#include "game/kit/palette.h"
#include "game/scenes/world_label.h"

namespace Zarvo::Game {

namespace {

namespace Palette = UI::Palette;
using Layout = DuelArenaLayout::Data;
using Side = DuelArenaLayout::Side;

// A wall reaches 200 units either way from its middle, so neighbouring walls overlap at the
// corners of any smaller view instead of leaving a gap.
constexpr float kWallLength = 400.0F;
constexpr int kTrackSamples = 96;
constexpr int kTrackOrder = 2;
constexpr int kPlateOrder = 30;
constexpr int kBulletOrder = 50;
constexpr glm::vec2 kPlateSize{4.6F, 0.95F};
constexpr int kCountdownOrder = 80;

int Layer(Engine::World& _world, const std::string& _name) {
  // A name that gets no layer falls back to layer 0 and then shares whatever rules layer 0 has.
  const int layer = Engine::PhysicsWorld::Of(_world).GetLayers().Define(_name);
  return layer < 0 ? 0 : layer;
}

// Every listed layer collides with exactly the layers its rule or another's names with it.
void ApplyLayerTable(Engine::World& _world, const std::vector<DuelArenaLayout::LayerRule>& _rules) {
  // Two passes are needed. If A names B and B is listed later, clearing B in the same pass that
  // sets the pairs would switch A and B off again. Layers that no rule lists or names keep their
  // settings.
  Engine::PhysicsLayers& layers = Engine::PhysicsWorld::Of(_world).GetLayers();
  for (const auto& rule : _rules)
    for (int other = 0; other < Engine::PhysicsLayers::kCount; ++other)
      layers.SetCollision(Layer(_world, rule.m_Layer), other, false);
  for (const auto& rule : _rules)
    for (const std::string& other : rule.m_CollidesWith)
      layers.SetCollision(Layer(_world, rule.m_Layer), Layer(_world, other), true);
}

std::shared_ptr<Engine::Template> ShapeTemplate(const Layout& _layout, const Side& _side) {
  // Copied into locals for the lambda, which runs after this function has returned and must not
  // depend on the layout or the side still being there.
  const float radius = _layout.m_ShapeRadius;
  const std::string layerName = _side.m_ShapeLayer;
  return std::make_shared<Engine::Template>("Shape_Duel", [radius, layerName](Engine::SceneObject& _root) {
    Engine::World& world = _root.GetWorld();
    _root.SetLayer(Layer(world, layerName));
    auto& shape = _root.AddComponent<Shape_Duel>();
    shape.m_Id = "Shape_Duel";
    auto& sensor = _root.AddComponent<Engine::CircleCollider>(radius);
    // A sensor notices what overlaps it without pushing it away, so a bullet is not bounced off by
    // a shape.
    sensor.SetSensor(true);
    auto& follower = _root.AddComponent<Engine::SplineFollower>();
    // The follower moves the shape along the track but does not turn it with the path.
    follower.m_ApplyRotation = false;
    shape.m_SplineFollower = &follower;
    auto& container = _root.CreateChild("Container");
    shape.m_Container = &container;
    shape.m_ShapeContainer = &container;
    // The ball circles the wheel's rim.
    auto& ball = _root.CreateChild("Ball");
    auto& dot = ball.CreateChild("Dot");
    // The dot is set off from the centre of its parent, so turning the parent carries it round: a
    // radius of 0.5 puts it 0.41 out.
    dot.GetTransform().SetLocalPosition({0.0F, radius * 0.82F, -0.02F});
    auto& look = dot.AddComponent<Engine::Disc>();
    look.m_Radius = 0.08F;
    look.m_Color = Palette::kBall;
    look.m_SortingOrder = 23;
    shape.m_Ball = &ball;
  });
}

std::shared_ptr<Engine::Template> BulletTemplate(const Layout& _layout, const Side& _side,
                                                Engine::SceneObject& _arena) {
  const float radius = _layout.m_BulletRadius;
  const float life = _layout.m_BulletLifeTime;
  const Side side = _side;
  // Between the plates: the opponent's above the arena, the player's below it.
  const float bottom = _layout.m_You.m_PlatePosition.y + 0.5F * kPlateSize.y + radius;
  // Both limits are pulled in by the bullet's radius, so its edge and not its centre meets the
  // plate. With a player plate at y -6 and a radius of 0.2, the bottom limit is -6 + 0.475 + 0.2 =
  // -5.325; the top one is the same sum with the signs turned.
  const float top = _layout.m_AI.m_PlatePosition.y - 0.5F * kPlateSize.y - radius;
  // The template holds the arena by Ref, so it does not rely on a bare reference to an object that
  // may be gone when a bullet is made.
  Engine::Ref<Engine::SceneObject> arena(&_arena);
  return std::make_shared<Engine::Template>("Bullet_" + _side.m_Name, [radius, life, side, bottom, top,
                                                                       arena](Engine::SceneObject& _root) {
    _root.SetLayer(Layer(_root.GetWorld(), side.m_BulletLayer));
    auto& trail = _root.AddComponent<Engine::Trail>();
    trail.m_Time = 0.12F;
    trail.m_StartWidth = radius * 1.6F;
    trail.m_Color = glm::vec4(glm::vec3(side.m_Color), 0.6F);
    // One order below the bullet, so the disc is drawn over the start of its own trail.
    trail.m_SortingOrder = kBulletOrder - 1;
    auto& look = _root.AddComponent<Engine::Disc>();
    look.m_Radius = radius;
    look.m_Color = side.m_Color;
    look.m_SortingOrder = kBulletOrder;
    auto& collider = _root.AddComponent<Engine::CircleCollider>(radius);
    // With full restitution and no friction, as on the walls, a bounce takes no speed from the
    // bullet and does not drag it sideways.
    collider.SetRestitution(1.0F);
    collider.SetFriction(0.0F);
    auto& body = _root.AddComponent<Engine::RigidBody>(Engine::RigidBody::Type::Dynamic);
    // At 10 units a second a bullet moves 0.2 a physics step: it cannot pass a wall or a shape's
    // sensor without a step inside, so no continuous collision is needed.
    body.SetFixedRotation(true);
    auto& bullet = _root.AddComponent<Bullet>();
    bullet.m_LifeTime = life;
    // Taken from the shooter's own side: its target tag names what its bullets act on.
    bullet.m_InteractionTag = side.m_TargetTag;
    bullet.m_Rigidbody = &body;
    bullet.m_FlashColor = side.m_Color;
    bullet.m_Field = arena;
    bullet.m_FieldBottom = bottom;
    bullet.m_FieldTop = top;
  });
}

// The loop, drawn through samples of the path, with the firing point marked.
Engine::SplinePath& Track(Engine::SceneObject& _side, const Side& _data, BaseDuelPlayer& _player) {
  auto& object = _side.CreateChild("Track");
  object.GetTransform().SetLocalPosition({_data.m_TrackCenter, 0.0F});
  auto& path = object.AddComponent<Engine::SplinePath>();
  std::vector<glm::vec3> points;
  for (const glm::vec2& point : _data.m_TrackPoints) points.emplace_back(point, 0.0F);
  // Only logged: the path is still built from whatever points there are.
  if (points.size() < 3) Engine::Log::Error("Duel track \"" + _data.m_Name + "\" needs at least three points");
  // The points are relative to the track object, which already stands at the track's centre. The
  // second argument closes the path into a loop.
  path.SetPoints(points, true);
  auto& line = object.AddComponent<Engine::Line>();
  line.m_Loop = true;
  line.m_Width = 0.14F;
  line.m_Color = glm::vec4(glm::vec3(_data.m_Color) * 0.55F, 1.0F);
  line.m_SortingOrder = kTrackOrder;
  const Engine::Spline& spline = path.GetSpline();
  // Samples run from 0 to 95/96. The end point is left out because it equals the start and the
  // looping line closes the last gap itself. Dividing by a double keeps the fraction, which whole
  // numbers would cut to 0.
  for (int i = 0; i < kTrackSamples; ++i) line.m_Points.push_back(spline.EvaluatePosition(i / double(kTrackSamples)));

  // The firing point is given relative to the track's centre, so the centre is added first.
  // Projecting it onto the path means a point slightly off the loop still gives a place the shapes
  // pass through.
  const Engine::SplineSample fire = path.Project(glm::vec3(_data.m_TrackCenter + _data.m_FirePoint, 0.0F));
  const Engine::Ref<BaseDuelPlayer> owner(&_player);
  // The trigger keeps a Ref, so a shape that passes after the player is gone fires nothing. Only
  // forward passes count.
  path.AddTrigger(
      fire.m_Percent,
      [owner](Engine::SplineFollower& _follower) {
        if (BaseDuelPlayer* player = owner.Get()) player->Shoot(_follower);
      },
      Engine::SplineTrigger::Pass::Forward, &_player);
  auto& mark = _side.CreateChild("FirePoint");
  // Uses the projected position, so the ring marks where shots are really triggered, and sits
  // slightly in front of the track line.
  mark.GetTransform().SetPosition(fire.m_Position + glm::vec3(0.0F, 0.0F, -0.01F));
  auto& ring = mark.AddComponent<Engine::Ring>();
  ring.m_Radius = 0.3F;
  ring.m_Thickness = 0.07F;
  ring.m_Color = _data.m_Color;
  ring.m_SortingOrder = kTrackOrder + 1;
  return path;
}

// The side's name and, in a badge, its army's total level.
void NamePlate(Engine::SceneObject& _side, const Side& _data, BaseDuelPlayer& _player) {
  auto& plate = _side.CreateChild("NamePlate");
  plate.GetTransform().SetLocalPosition({_data.m_PlatePosition, -0.1F});
  auto& panel = plate.AddComponent<Engine::RoundedRect>();
  panel.m_Size = kPlateSize;
  // Just under half the height of 0.95, which makes the ends almost round.
  panel.m_CornerRadius = 0.47F;
  panel.m_Color = Palette::kPanel;
  panel.m_SortingOrder = kPlateOrder;
  auto& outline = plate.CreateChild("Outline").AddComponent<Engine::RoundedRect>();
  outline.m_Size = panel.m_Size;
  outline.m_CornerRadius = panel.m_CornerRadius;
  outline.m_OutlineWidth = 0.06F;
  outline.m_Color = _data.m_Color;
  outline.m_SortingOrder = kPlateOrder + 1;
  // Left empty for the player to fill through m_NameText. It sits left of the middle to make room
  // for the badge.
  Engine::WorldText& name = WorldLabel(plate, "Name", "", 0.5F, Palette::kText, kPlateOrder + 2);
  name.GetTransform().SetLocalPosition({-0.55F, 0.0F, -0.01F});
  _player.m_NameText = &name;
  auto& badge = plate.CreateChild("TotalLevel");
  // The badge reaches past the plate on purpose of its size: 1.75 + 0.62 = 2.37 against a half
  // width of 2.3. Its texts are one order above its disc, so they stay readable.
  badge.GetTransform().SetLocalPosition({1.75F, 0.0F, -0.01F});
  auto& disc = badge.AddComponent<Engine::Disc>();
  disc.m_Radius = 0.62F;
  disc.m_Color = _data.m_Color;
  disc.m_SortingOrder = kPlateOrder + 2;
  auto& indicator = badge.AddComponent<DuelPlayerIndicator>();
  indicator.m_TotalLevelText = &WorldLabel(badge, "Value", "0", 0.5F, Palette::kText, kPlateOrder + 3);
  auto& caption = WorldLabel(badge, "Caption", "LV", 0.22F, Palette::kText, kPlateOrder + 3);
  caption.GetTransform().SetLocalPosition({0.0F, 0.38F, -0.01F});
}

// Beside the player's plate: the army's pace, so that each tap shows what it did.
void PaceLabel(Engine::SceneObject& _side, BaseDuelPlayer& _player) {
  // The plate is found by its name, so this must run after NamePlate and the two names must stay
  // the same; without a plate no label is made.
  Engine::SceneObject* plate = _side.FindChild("NamePlate");
  if (plate == nullptr) return;
  auto& pace = plate->CreateChild("Pace");
  pace.GetTransform().SetLocalPosition({3.65F, 0.0F, -0.01F});  // right of the plate
  auto& label = pace.AddComponent<DuelPaceLabel>();
  label.m_Player = &_player;
  // Starts with the text of a pace of 1 and the resting colour, the state before any speeding up.
  label.m_Text = &WorldLabel(pace, "Text", DuelPaceLabel::PaceText(1.0F), 0.36F, Palette::kTextDim, kPlateOrder + 2);
  label.m_RestColor = Palette::kTextDim;
  label.m_FastColor = Palette::kCoin;
}

template <class PlayerType>
PlayerType& BuildSide(Engine::SceneObject& _parent, const Layout& _layout, const Side& _data) {
  auto& object = _parent.CreateChild(_data.m_Name.empty() ? "DuelPlayer" : _data.m_Name);
  // The player component comes before the track, the templates and the plate, since the track's
  // trigger and the plate's texts need it.
  auto& player = object.AddComponent<PlayerType>();
  player.m_ShapeTag = _data.m_ShapeTag;
  player.m_BaseSpeed = _data.m_BaseSpeed;
  player.m_ShootForce = _data.m_ShootForce;
  // Two radii would make neighbouring shapes touch, so 2.2 leaves a small gap: a radius of 0.5
  // gives a spacing of 1.1 and a gap of 0.1.
  player.m_ShapeSpacing = _layout.m_ShapeRadius * 2.2F;
  player.m_Computer = &Track(object, _data, player);
  auto& shapes = object.CreateChild("Shapes");
  player.m_ShapesContainer = &shapes;
  auto& aim = object.CreateChild("ShootDirection");
  // The angle is kept as the rotation of a child object, and the player is handed that object
  // instead of a number.
  aim.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, _data.m_ShootAngle});
  player.m_ShootDirection = &aim;
  player.m_RefShapeDuel = ShapeTemplate(_layout, _data);
  // The side's parent is passed on as the arena that bullets keep as their field.
  player.m_RefBullet = BulletTemplate(_layout, _data, _parent);
  NamePlate(object, _data, player);
  return player;
}

void Walls(Engine::SceneObject& _parent, const Layout& _layout, DuelController& _controller) {
  auto& walls = _parent.CreateChild("Walls");
  // Each box is shifted outwards by half its thickness, so its inner face lies exactly on the
  // wall's transform: with a thickness of 2 the left box covers x from -2 to 0. The transforms
  // themselves are not moved here.
  const float t = _layout.m_WallThickness;
  // Each wall's transform sits on its edge of the view; the box lies beyond it.
  const std::array<std::pair<glm::vec2, glm::vec2>, 4> boxes = {
      std::pair{glm::vec2(t, kWallLength), glm::vec2(-t / 2.0F, 0.0F)},
      std::pair{glm::vec2(t, kWallLength), glm::vec2(t / 2.0F, 0.0F)},
      std::pair{glm::vec2(kWallLength, t), glm::vec2(0.0F, t / 2.0F)},
      std::pair{glm::vec2(kWallLength, t), glm::vec2(0.0F, -t / 2.0F)}};
  // The names, the boxes and the controller's m_Walls share one order, left, right, top, bottom; a
  // change to one must be made in all of them.
  const char* names[] = {"Left", "Right", "Top", "Bottom"};
  const int layer = Layer(_parent.GetWorld(), _layout.m_WallLayer);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    auto& wall = walls.CreateChild(names[i]);
    wall.SetLayer(layer);
    auto& box = wall.AddComponent<Engine::BoxCollider>(boxes[i].first);
    box.SetOffset(boxes[i].second);
    box.SetRestitution(1.0F);
    box.SetFriction(0.0F);
    _controller.m_Walls[i] = &wall;
  }
}

void Countdown(Engine::SceneObject& _parent, const Layout& _layout, DuelController& _controller) {
  auto& canvas = _parent.CreateChild("CounterCanvas");
  canvas.GetTransform().SetLocalPosition({_layout.m_CameraCenter, -0.5F});
  auto& backdrop = canvas.AddComponent<Engine::Disc>();
  backdrop.m_Radius = 1.9F;
  backdrop.m_Color = Palette::Hex(0x262A33, 0.92F);
  // Orders from 80 up put the countdown over the bullets at 50 and the name plates in the
  // thirties.
  backdrop.m_SortingOrder = kCountdownOrder;
  auto& rim = canvas.AddComponent<Engine::Ring>();
  rim.m_Radius = 1.9F;
  rim.m_Thickness = 0.12F;
  rim.m_Color = Palette::kCoin;
  rim.m_SortingOrder = kCountdownOrder + 1;
  _controller.m_CounterText = &WorldLabel(canvas, "CounterText", "3", 2.2F, Palette::kText, kCountdownOrder + 2);
  // Hidden from the start, and reached through m_Canvas when it is to be shown. The text inside is
  // already set to "3".
  canvas.SetActive(false);
  _controller.m_Canvas = &canvas;
}

}  // namespace

DuelController& DuelArenaBuilder::Build(Engine::SceneObject& _duelObject, const Layout& _layout) {
  Engine::World& world = _duelObject.GetWorld();
  auto& controller = _duelObject.AddComponent<DuelController>();
  // Set before the walls are made, so the first contacts already follow the layout's rules.
  ApplyLayerTable(world, _layout.m_Layers);

  controller.m_VCam =
      &AddBoardCamera(_duelObject, "VirtualCamera", _layout.m_CameraCenter, _layout.m_CameraSize);

  auto& divider = _duelObject.CreateChild("Divider").AddComponent<Engine::Line>();
  divider.m_Points = {{-40.0F, _layout.m_CameraCenter.y, 0.0F}, {40.0F, _layout.m_CameraCenter.y, 0.0F}};
  divider.m_Width = 0.05F;
  divider.m_Color = Palette::kPanelLight;
  divider.m_SortingOrder = kTrackOrder - 1;

  Walls(_duelObject, _layout, controller);
  controller.m_DuelPlayer_You = &BuildSide<DuelPlayer_You>(_duelObject, _layout, _layout.m_You);
  // Only the player's side gets a pace label. It needs the name plate that BuildSide has just
  // made.
  PaceLabel(controller.m_DuelPlayer_You->GetObject(), *controller.m_DuelPlayer_You.Get());
  controller.m_DuelPlayer_AI = &BuildSide<DuelPlayer_AI>(_duelObject, _layout, _layout.m_AI);
  Countdown(_duelObject, _layout, controller);
  return controller;
}

DuelController* DuelArenaBuilder::BuildLevelDuel(Engine::SceneObject& _duelObject) {
  // The type is registered before the folder is searched for it.
  Engine::AssetTypes::Register<DuelArenaLayout>("DuelArenaLayout");
  Engine::AssetStore& store = _duelObject.GetWorld().GetAssets();
  // The folder is mapped only if it is not loaded yet, so building the duel again reuses it.
  if (!store.IsLoaded(kFolder)) store.MapFolder(kFolder, "levels/duel");
  // Should the folder hold several layouts, only the first one found is used.
  const auto layout = store.FindFirst<DuelArenaLayout>(kFolder);
  if (!layout) {
    Engine::Log::Error("No duel arena in content/levels/duel: the level has no duel");
    // Returns before any component is added, so the duel object stays as it was. Callers must be
    // ready for null.
    return nullptr;
  }
  DuelController& controller = Build(_duelObject, layout->m_Data);
  for (const std::string& name : layout->m_Data.m_Opponents) {
    auto opponent = store.Find<Data::DuelAIData>(kFolder, name);
    if (!opponent) {
      // A name without data is left out and the rest close up in the layout's order: with A, a
      // missing B and C, C ends up at index 1.
      Engine::Log::Warning("Duel arena names the opponent \"" + name + "\", which content/levels/duel does not hold");
      continue;
    }
    controller.m_DuelAIDatas.push_back(std::move(opponent));
  }
  if (controller.m_DuelAIDatas.empty())
    Engine::Log::Warning("The duel has no opponents: every match is an even one, named by the arena");
  return &controller;
}

}  // namespace Zarvo::Game
