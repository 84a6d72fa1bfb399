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

// Every ray lies within its length of the ball, so a ball none of them can reach is not in that
// disc: one overlap query answers for the three casts on the many frames when no other ball is
// near. The margin covers the cast's own tolerance at the rays' ends.
bool OtherBallWithin(const Engine::PhysicsWorld& _physics, const Engine::SceneObject& _ball, const glm::vec3& _origin,
                     float _distance, Engine::LayerMask _mask) {
  constexpr float kMargin = 0.001F;
  return _physics.AnyOverlapCircle(glm::vec2(_origin), _distance + kMargin, _mask, &_ball);
}
}  // namespace

Gear* ContactRay::Cast(const Engine::SceneObject& _ball, float _distance, Engine::LayerMask _ballLayers,
                       const Gear* _self) {
  const Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(_ball.GetWorld());
  // The ball's world matrix, cached along its chain: the physics step has usually just built it for
  // the ball's collider, and only the turning part of the chain is built again.
  const Engine::Transform::Affine& pose = _ball.GetTransform().GetWorldAffine();
  const glm::vec3 origin = pose.m_Translation;
  if (!OtherBallWithin(physics, _ball, origin, _distance, _ballLayers)) return nullptr;
  const glm::vec3 up = Normalised(pose.m_Linear[1]);
  const glm::vec3 right = Normalised(pose.m_Linear[0]);
  for (const glm::vec3& direction : {Normalised(up + right), Normalised(up), Normalised(up - right)}) {
    const auto hit = physics.Raycast(origin, direction, _distance, _ballLayers);
    if (!hit) continue;
    Engine::SceneObject* object = hit->GetObject();
    if (object == nullptr || object->GetTag() != BoardLayers::kGearBallTag) return nullptr;
    Gear* gear = object->GetComponentInParent<Gear>();
    return gear != _self ? gear : nullptr;
  }
  return nullptr;
}

}  // namespace Zarvo::Game
