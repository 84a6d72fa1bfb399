/*
 * Assembles the runner's object tree and wires its references. The root carries the follower, the
 * Runner, the animator and the height cue. Below it hang three branches: the shadow, the movement
 * container with the rotation container and body inside it, and the systems. Nesting decides what
 * moves together: steering and height reach the body through the movement container, turning
 * through the rotation container, while the shadow inherits neither.
 */
#include "game/runner/runner_builder.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/disc.h"
#include "engine/render/rounded_rect.h"
#include "game/runner/connection_select_system.h"
#include "game/runner/fly_system.h"
#include "game/runner/height_cue.h"
#include "game/runner/horizontal_movement_system.h"
#include "game/runner/jump_system.h"
#include "game/runner/runner.h"
#include "game/runner/speed_system.h"

namespace Zarvo::RunnerGenerator {

namespace {

// Shadow, body and nose are sorted at 39, 40 and 41, so the nose shows on top of the body and the
// shadow beneath it.
constexpr int kRunnerOrder = 40;
constexpr float kBodyRadius = 0.45F;

// The containers follow the path's frame (x right, y up at the camera, z along); the drawn parts
// are turned so that their x-y plane lies in the track's plane, with their y along the path.
Engine::SceneObject& FlatChild(Engine::SceneObject& _parent, const char* _name) {
  auto& child = _parent.CreateChild(_name);
  child.GetTransform().SetLocalEulerAngles({90.0F, 0.0F, 0.0F});
  return child;
}

}  // namespace

Runner& BuildRunner(Engine::SceneObject& _root, Engine::SplinePath& _path, const glm::vec4& _color) {
  Engine::World& world = _root.GetWorld();
  // A negative result from Define falls back to layer 0.
  const int layer = std::max(0, Engine::PhysicsWorld::Of(world).GetLayers().Define(kRunnerLayerName));
  auto& follower = _root.AddComponent<Engine::SplineFollower>();
  follower.SetPath(&_path, 0.0);
  auto& runner = _root.AddComponent<Runner>();
  runner.m_SplineController = Engine::Ref<Engine::SplineFollower>(&follower);
  runner.m_Animator = Engine::Ref<Engine::Animator>(&_root.AddComponent<Engine::Animator>());

  // A child of the root, not of the movement container, so the height cue can place the shadow
  // away from the body.
  auto& shadowPlane = FlatChild(_root, "ShadowPlane");
  auto& shadow = shadowPlane.CreateChild("Shadow");
  auto& shadowDisc = shadow.AddComponent<Engine::Disc>();
  shadowDisc.m_Radius = kBodyRadius;
  shadowDisc.m_Color = {0.0F, 0.0F, 0.0F, 0.3F};
  shadowDisc.m_SortingOrder = kRunnerOrder - 1;

  auto& movement = _root.CreateChild("MovementContainer");
  // Layer and tag belong on the object that holds the collider, because Interactable reads them
  // from there.
  movement.SetLayer(layer);
  movement.SetTag(kRunnerTag);
  // Solid, so that the track objects' sensors see it (two sensors do not meet).
  movement.AddComponent<Engine::CircleCollider>(kBodyRadius);
  // Physics must not turn this container; turning is left to the rotation container inside it.
  movement.AddComponent<Engine::RigidBody>(Engine::RigidBody::Type::Dynamic).SetFixedRotation(true);
  auto& rotation = movement.CreateChild("RotationContainer");
  auto& body = FlatChild(rotation, "Body");
  auto& bodyDisc = body.AddComponent<Engine::Disc>();
  bodyDisc.m_Radius = kBodyRadius;
  bodyDisc.m_Color = _color;
  bodyDisc.m_SortingOrder = kRunnerOrder;
  auto& nose = body.CreateChild("Nose");
  // The nose sits 0.315 from the centre along the body's y, which runs along the path, and so
  // shows the heading.
  nose.GetTransform().SetLocalPosition({0.0F, kBodyRadius * 0.7F, 0.0F});
  auto& noseRect = nose.AddComponent<Engine::RoundedRect>();
  noseRect.m_Size = {0.22F, 0.3F};
  noseRect.m_Color = {1.0F, 1.0F, 1.0F, 0.9F};
  noseRect.m_SortingOrder = kRunnerOrder + 1;
  runner.m_MovementContainer = Engine::Ref<Engine::SceneObject>(&movement);
  runner.m_RotationContainer = Engine::Ref<Engine::SceneObject>(&rotation);
  // Only the body's disc is listed; code that goes through m_Renderers does not reach the nose or
  // the shadow.
  runner.m_Renderers.emplace_back(&bodyDisc);

  auto& cue = _root.AddComponent<HeightCue>();
  cue.m_MovementContainer = Engine::Ref<Engine::SceneObject>(&movement);
  cue.m_Body = Engine::Ref<Engine::SceneObject>(&body);
  cue.m_Shadow = Engine::Ref<Engine::SceneObject>(&shadow);

  // The systems sit below the runner's object: JumpRoutine relies on the runner being an ancestor
  // that outlives it.
  auto& systems = _root.CreateChild("Systems");
  runner.m_MovementSystem = Engine::Ref<BaseMovementSystem>(&systems.AddComponent<HorizontalMovementSystem>());
  runner.m_SpeedSystem = Engine::Ref<SpeedSystem>(&systems.AddComponent<SpeedSystem>());
  runner.m_JumpSystem = Engine::Ref<JumpSystem>(&systems.AddComponent<JumpSystem>());
  runner.m_FlySystem = Engine::Ref<FlySystem>(&systems.AddComponent<FlySystem>());
  systems.AddComponent<ConnectionSelectSystem>();
  return runner;
}

}  // namespace Zarvo::RunnerGenerator
