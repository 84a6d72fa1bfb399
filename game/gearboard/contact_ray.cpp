#include "game/gearboard/contact_ray.h"

#include <glm/glm.hpp>

#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/gear.h"

namespace Zarvo::Game {

namespace {
glm::vec3 Normalised(const glm::vec3& _v) {
  const float length = glm::length(_v);
  return length < 0.00001F ? glm::vec3(0.0F) : _v / length;
}
}  // namespace

Gear* ContactRay::Cast(const Engine::SceneObject& _ball, float _distance, const Gear* _self) {
  Engine::World& world = _ball.GetWorld();
  const Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(world);
  const Engine::LayerMask mask = BoardLayers::GearBallMask(world);
  const Engine::Transform& transform = _ball.GetTransform();
  const glm::quat rotation = transform.GetRotation();
  const glm::vec3 up = rotation * glm::vec3(0.0F, 1.0F, 0.0F);
  const glm::vec3 right = rotation * glm::vec3(1.0F, 0.0F, 0.0F);
  const glm::vec3 origin = transform.GetPosition();
  for (const glm::vec3& direction : {Normalised(up + right), Normalised(up), Normalised(up - right)}) {
    const auto hit = physics.Raycast(origin, direction, _distance, mask);
    if (!hit) continue;
    Engine::SceneObject* object = hit->GetObject();
    if (object == nullptr || object->GetTag() != BoardLayers::kGearBallTag) return nullptr;
    Gear* gear = object->GetComponentInParent<Gear>();
    return gear != _self ? gear : nullptr;
  }
  return nullptr;
}

}  // namespace Zarvo::Game
