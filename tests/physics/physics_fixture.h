/*
 * Gives physics tests a ready world and short ways to fill it. Circle and Box go through Object,
 * which creates the scene object and places it before the collider is added, so a collider starts
 * out on an object already in position. Queries go through Physics(), which looks up the physics
 * world belonging to m_World, and StepPhysics moves that same world's time on.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// A test world with helpers to place colliders.
class PhysicsFixture {
 public:
  PhysicsFixture() = default;
  explicit PhysicsFixture(TestWorld::Options _options) : m_World(std::move(_options)) {}

  TestWorld m_World;

  Engine::PhysicsWorld& Physics() { return Engine::PhysicsWorld::Of(m_World.World()); }

  // With a parent, _position is relative to it: {1, 0, 0} under a parent at x = 2 ends up at x =
  // 3.
  Engine::SceneObject& Object(const std::string& _name, const glm::vec3& _position,
                              Engine::SceneObject* _parent = nullptr) {
    Engine::SceneObject& o = _parent != nullptr ? _parent->CreateChild(_name) : m_World.Create(_name);
    o.GetTransform().SetLocalPosition(_position);
    return o;
  }
  Engine::CircleCollider& Circle(const std::string& _name, const glm::vec3& _position, float _radius,
                                 Engine::SceneObject* _parent = nullptr) {
    return Object(_name, _position, _parent).AddComponent<Engine::CircleCollider>(_radius);
  }
  Engine::BoxCollider& Box(const std::string& _name, const glm::vec3& _position, const glm::vec2& _size) {
    return Object(_name, _position).AddComponent<Engine::BoxCollider>(_size);
  }
  // Steps whole physics steps of game time (frames of 1/60 s may hold none).
  void StepPhysics(int _steps) { m_World.StepSeconds(_steps * 0.02); }
};

// A hit whose object is null yields "<gone>", so a name comparison fails with readable text
// instead of dereferencing null.
inline std::string NameOf(const Engine::RaycastHit& _hit) {
  Engine::SceneObject* o = _hit.GetObject();
  return o != nullptr ? o->GetName() : "<gone>";
}

}  // namespace Zarvo::Testing
