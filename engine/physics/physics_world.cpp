/*
 * Keeps a Box2D world in step with the scene's objects. A step pushes changed poses, shapes and
 * filters into Box2D or the query index, simulates, copies moved bodies back to their objects and
 * then delivers the sensor events recorded meanwhile. Static colliders on layers that no dynamic
 * body collides with stay out of Box2D's broad phase and live in the index instead. Colliders and
 * bodies remember their place in the service's lists, so removal swaps in the last entry.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/trigger_listener.h"

namespace Engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Sensor handlers may cause further events (by disabling colliders); later ones wait a step.
constexpr int kMaxDeliveryRounds = 8;

// An object's placement as 2D physics sees it: x-y position, rotation about z, x and y scale.
struct ObjectPose {
  glm::vec2 m_Position{0.0F};
  float m_Angle = 0.0F;
  glm::vec2 m_Scale{1.0F};
  // Not simulated; carried along so that WriteBack can keep the object's depth.
  float m_Z = 0.0F;
};

using Affine = Transform::Affine;

const Affine& WorldAffine(const SceneObject& _object) { return _object.GetTransform().GetWorldAffine(); }

// _withAngle false: the angle reads 0, for shapes that look the same at any rotation.
ObjectPose ReadPose(const Affine& _m, bool _withAngle = true) {
  ObjectPose pose;
  pose.m_Position = glm::vec2(_m.m_Translation);
  pose.m_Z = _m.m_Translation.z;
  // The direction of the object's x axis seen in the x-y plane: an axis of (0, 2) gives a quarter
  // turn, whatever its length.
  if (_withAngle) pose.m_Angle = std::atan2(_m.m_Linear[0][1], _m.m_Linear[0][0]);
  // Lengths of the transformed axes, so never negative.
  pose.m_Scale = {glm::length(_m.m_Linear[0]), glm::length(_m.m_Linear[1])};
  return pose;
}

ObjectPose ReadPose(const SceneObject& _object) { return ReadPose(WorldAffine(_object)); }

// Where the collider's local offset lies in the frame of a body placed at the object's pose.
glm::vec2 BodyCenter(const glm::vec2& _offset, const Affine& _m, const ObjectPose& _pose) {
  if (_offset == glm::vec2(0.0F)) return glm::vec2(0.0F);
  // The offset goes through the whole transform, then the position and rotation are taken out
  // again, because Box2D applies the body's pose itself; the scale stays in. Offset (1, 0) on an
  // object scaled by 2 and turned 90 degrees gives world (0, 2), and with c = 0 and s = 1 the
  // result is (2, 0).
  const glm::vec2 world = glm::vec2(_m.Apply(glm::vec3(_offset, 0.0F))) - _pose.m_Position;
  const float c = std::cos(_pose.m_Angle);
  const float s = std::sin(_pose.m_Angle);
  return {c * world.x + s * world.y, -s * world.x + c * world.y};
}

// Box2D lets two fixtures meet only when each one's mask holds the other's category, so the
// category is the object's own layer and the mask its collision partners. The 16 physics layers
// just fit the 16-bit fields.
b2Filter FilterFor(const PhysicsLayers& _layers, int _objectLayer) {
  const int layer = PhysicsLayers::Effective(_objectLayer);
  b2Filter filter;
  filter.categoryBits = static_cast<std::uint16_t>(LayerMask::Of(layer).m_Bits);
  filter.maskBits = static_cast<std::uint16_t>(_layers.GetCollisionMask(layer).m_Bits);
  return filter;
}

// Listeners are gathered first and called afterwards, since a handler may remove or disable
// components; each is checked again right before its call. An enter needs a living partner, so it
// stops once the partner is gone, while an exit is still delivered with null in its place.
void Notify(const Ref<Collider>& _self, const Ref<Collider>& _other, bool _enter) {
  Collider* self = _self.Get();
  if (self == nullptr) return;
  std::vector<Ref<Component>> listeners;
  for (const auto& c : self->GetObject().GetAllComponents())
    if (c->IsActiveAndEnabled() && dynamic_cast<TriggerListener*>(c.get()) != nullptr) listeners.emplace_back(c.get());
  for (const auto& ref : listeners) {
    Component* c = ref.Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    auto* listener = dynamic_cast<TriggerListener*>(c);
    if (_enter) {
      Collider* other = _other.Get();
      if (other == nullptr) return;
      listener->OnTriggerEnter(*other);
    } else {
      listener->OnTriggerExit(_other.Get());
    }
  }
}
}  // namespace

// Creates the service on first use, so enabling a collider is enough to get physics in a world.
PhysicsWorld& PhysicsWorld::Of(World& _world) {
  if (auto* physics = _world.GetService<PhysicsWorld>()) return *physics;
  return _world.AddService<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_World(std::make_unique<b2World>(b2Vec2(0.0F, 0.0F))) {
  m_World->SetContactListener(&m_Contacts);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally detach before the service goes; any left must not keep Box2D pointers.
  for (const auto& ref : m_Colliders)
    if (Collider* c = ref.Get()) {
      c->m_Fixture = nullptr;
      c->m_OwnBody = nullptr;
      c->m_IndexLayer = -1;
    }
  for (const auto& ref : m_Bodies)
    if (RigidBody* b = ref.Get()) b->m_Body = nullptr;
  m_World->SetContactListener(nullptr);
}

glm::vec2 PhysicsWorld::GetGravity() const {
  const b2Vec2 g = m_World->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(const glm::vec2& _gravity) { m_World->SetGravity(b2Vec2(_gravity.x, _gravity.y)); }

// Does nothing when already attached. A rigid body counts only once its Box2D body exists; until
// then the collider gets a static body of its own, and attaching the rigid body later moves it
// over.
void PhysicsWorld::Attach(Collider& _collider) {
  if (_collider.m_Fixture != nullptr) return;
  SceneObject& object = _collider.GetObject();
  RigidBody* rigid = object.GetComponent<RigidBody>();
  b2Body* body = rigid != nullptr ? rigid->m_Body : nullptr;
  if (body == nullptr) {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    body = m_World->CreateBody(&definition);
    _collider.m_OwnBody = body;
    // A new Box2D body stands at the origin with angle 0. Recording that lets SyncPose notice the
    // difference and move it to the object.
    _collider.m_LastPosition = glm::vec2(0.0F);
    _collider.m_LastAngle = 0.0F;
  }
  // Given once and kept through later detaches, so changing bodies does not alter the order of
  // events.
  if (_collider.m_Serial == 0) _collider.m_Serial = ++m_NextSerial;
  _collider.m_ListIndex = m_Colliders.size();
  m_Colliders.emplace_back(&_collider);
  // CreateFixture resets the cached shape version, which makes the sync after it run in full even
  // if the object has not moved since an earlier attach.
  CreateFixture(_collider, *body);
  SyncCollider(_collider);
  // Adding a fixture with a density makes Box2D recompute the body's mass, so the rigid body's own
  // setting is applied again.
  if (rigid != nullptr && rigid->m_Body != nullptr) rigid->ApplyMass();
}

void PhysicsWorld::CreateFixture(Collider& _collider, b2Body& _body) {
  // Box2D copies the shape, so locals will do. Only the kind must be right here, as ApplyShape
  // later casts to it and rewrites the copy's dimensions.
  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape* shape = &circle;
  if (_collider.GetShapeType() == Collider::ShapeType::Box) {
    box.SetAsBox(0.5F, 0.5F);
    shape = &box;
  }
  b2FixtureDef definition;
  definition.shape = shape;
  definition.isSensor = _collider.m_Sensor;
  definition.friction = _collider.m_Friction;
  definition.restitution = _collider.m_Restitution;
  definition.density = 1.0F;
  definition.filter = FilterFor(m_Layers, _collider.GetObject().GetLayer());
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&_collider);
  _collider.m_Fixture = _body.CreateFixture(&definition);
  _collider.m_Shape = {};  // version 0 never matches: the next sync builds the real shape
}

void PhysicsWorld::Detach(Collider& _collider) {
  if (_collider.m_Fixture == nullptr) return;
  b2Body* body = _collider.m_Fixture->GetBody();
  // Must be read before the fixture goes, because it is found through the fixture.
  RigidBody* rigid = _collider.GetAttachedBody();
  m_Index.Remove(_collider);
  // Ends the fixture's contacts, so exit events may be queued here, even outside a step; they wait
  // for the next delivery.
  body->DestroyFixture(_collider.m_Fixture);
  _collider.m_Fixture = nullptr;
  if (_collider.m_OwnBody != nullptr) {
    m_World->DestroyBody(_collider.m_OwnBody);
    _collider.m_OwnBody = nullptr;
  } else if (rigid != nullptr) {
    rigid->ApplyMass();
  }
  RemoveFromList(_collider);
}

void PhysicsWorld::RemoveFromList(Collider& _collider) {
  const std::size_t index = _collider.m_ListIndex;
  if (index >= m_Colliders.size() || m_Colliders[index].Get() != &_collider) return;
  // Removing place 1 of 4 puts the entry from place 3 there and sets its stored index to 1. The
  // list is therefore not in creation order; the serials are what keep that.
  m_Colliders[index] = m_Colliders.back();
  if (Collider* moved = m_Colliders[index].Get()) moved->m_ListIndex = index;
  m_Colliders.pop_back();
}

void PhysicsWorld::Attach(RigidBody& _body) {
  if (_body.m_Body != nullptr) return;
  SceneObject& object = _body.GetObject();
  const ObjectPose pose = ReadPose(object);
  b2BodyDef definition;
  _body.FillDefinition(definition);
  definition.position.Set(pose.m_Position.x, pose.m_Position.y);
  definition.angle = pose.m_Angle;
  _body.m_Body = m_World->CreateBody(&definition);
  _body.m_LastPosition = pose.m_Position;
  _body.m_LastAngle = pose.m_Angle;
  _body.m_LastZ = pose.m_Z;
  // Box2D's own angle, kept apart from m_LastAngle, which is read from the transform and wraps at
  // half a turn while Box2D's keeps counting.
  _body.m_BodyAngle = pose.m_Angle;
  _body.m_ListIndex = m_Bodies.size();
  m_Bodies.emplace_back(&_body);
  // Colliders enabled before the body move over to it.
  for (Collider* c : object.GetComponents<Collider>()) {
    // Skips colliders that are not attached and those already carried by a body. For the rest,
    // m_Body is set by now, so the Attach below puts them on it.
    if (c->m_Fixture == nullptr || c->m_OwnBody == nullptr) continue;
    Detach(*c);
    Attach(*c);
  }
  _body.ApplyMass();
  // Applied once, and after ApplyMass, because the velocity an impulse gives depends on the mass.
  if (_body.m_PendingImpulse != glm::vec2(0.0F)) {
    _body.m_Body->ApplyLinearImpulseToCenter(b2Vec2(_body.m_PendingImpulse.x, _body.m_PendingImpulse.y), true);
    _body.m_PendingImpulse = glm::vec2(0.0F);
  }
}

void PhysicsWorld::Detach(RigidBody& _body) {
  if (_body.m_Body == nullptr) return;
  // Saved in the members, since the Box2D body that holds the velocities is about to be destroyed.
  const b2Vec2 v = _body.m_Body->GetLinearVelocity();
  _body.m_Velocity = {v.x, v.y};
  _body.m_AngularVelocity = _body.m_Body->GetAngularVelocity();
  // Collected before anything is destroyed, as destroying a fixture takes it out of the list being
  // walked.
  std::vector<Ref<Collider>> carried;
  for (b2Fixture* f = _body.m_Body->GetFixtureList(); f != nullptr; f = f->GetNext()) carried.emplace_back(Collider::Of(*f));
  for (const auto& ref : carried)
    if (Collider* c = ref.Get()) {
      _body.m_Body->DestroyFixture(c->m_Fixture);
      // Must be cleared: the fixture is gone, and Attach below returns early for a collider that
      // still has one.
      c->m_Fixture = nullptr;
      RemoveFromList(*c);
    }
  m_World->DestroyBody(_body.m_Body);
  // Null before the colliders are attached again, so that they get static bodies of their own.
  _body.m_Body = nullptr;
  const std::size_t index = _body.m_ListIndex;
  if (index < m_Bodies.size() && m_Bodies[index].Get() == &_body) {
    m_Bodies[index] = m_Bodies.back();
    if (RigidBody* moved = m_Bodies[index].Get()) moved->m_ListIndex = index;
    m_Bodies.pop_back();
  }
  // Colliders still enabled stay in the world as static ones.
  for (const auto& ref : carried)
    if (Collider* c = ref.Get(); c != nullptr && c->IsActiveAndEnabled()) Attach(*c);
}

void PhysicsWorld::SyncCollider(Collider& _collider) {
  SceneObject& object = _collider.GetObject();
  // Nothing along the object's chain moved and the size is the same: the pose and shape stand.
  const std::uint64_t placement = object.GetTransform().GetWorldVersion();
  if (placement != _collider.m_Placement || _collider.m_Shape.m_Version != _collider.m_ShapeVersion) {
    // The order matters: IndexPose computes its box from the pose and shape that SyncPose has just
    // updated.
    SyncPose(_collider);
    IndexPose(_collider);
    _collider.m_Placement = placement;
  }
  if (object.GetLayer() >= PhysicsLayers::kCount && !_collider.m_WarnedLayer) {
    _collider.m_WarnedLayer = true;
    Log::Warning("Collider on '" + object.GetName() + "': layer " + std::to_string(object.GetLayer()) +
                 " is not a physics layer (0-15); it counts as layer 0");
  }
  // Checked at each sync, apart from the placement, because a layer or the collision table can
  // change without the object moving. Setting a filter makes Box2D look at the contacts again, so
  // it is done only on a difference.
  const b2Filter filter = FilterFor(m_Layers, object.GetLayer());
  const b2Filter& current = _collider.m_Fixture->GetFilterData();
  if (filter.categoryBits != current.categoryBits || filter.maskBits != current.maskBits)
    _collider.m_Fixture->SetFilterData(filter);
  PlaceInBroadPhase(_collider);
}

// Moves a static collider between the broad phase and the query index, according to the reach last
// found by UpdateMovingReach. If the only dynamic body collides with layers 1 and 2, a static
// collider on layer 3 goes into the index, and one on layer 2 stays in Box2D. A collider carried
// by a rigid body is never indexed.
void PhysicsWorld::PlaceInBroadPhase(Collider& _collider) {
  const bool indexed = _collider.m_IndexLayer >= 0;  // the index keeps this exact
  if (_collider.m_OwnBody == nullptr) {
    if (indexed) m_Index.Remove(_collider);
    return;
  }
  const int layer = PhysicsLayers::Effective(_collider.GetObject().GetLayer());
  const bool queryOnly = !m_MovingReach.Contains(layer);
  if (queryOnly && indexed) {
    if (_collider.m_IndexLayer != layer) m_Index.SetLayer(_collider, layer);
    return;
  }
  if (queryOnly == indexed) return;
  // A disabled body keeps its fixture, which the queries test at the collider's indexed pose, but
  // has no proxy.
  if (!queryOnly) {
    // Back in the broad phase: the body takes the pose it was not given while indexed.
    _collider.m_OwnBody->SetTransform(b2Vec2(_collider.m_LastPosition.x, _collider.m_LastPosition.y),
                                      _collider.m_LastAngle);
    // Creates the proxies from the body's current transform, so the pose has to be set first.
    _collider.m_OwnBody->SetEnabled(true);
    m_Index.Remove(_collider);
    return;
  }
  // Destroys the body's proxies and contacts, so a sensor contact still open gets its exit event
  // now.
  _collider.m_OwnBody->SetEnabled(false);
  // Once indexed, the collider is tested at this pose and the body is left alone, so it starts
  // from where the body stands.
  _collider.m_IndexPose = _collider.m_OwnBody->GetTransform();
  b2AABB box;
  _collider.m_Fixture->GetShape()->ComputeAABB(&box, _collider.m_IndexPose, 0);
  m_Index.Insert(_collider, layer, box);
}

void PhysicsWorld::IndexPose(Collider& _collider) {
  if (_collider.m_IndexLayer < 0) return;
  b2AABB box;
  _collider.m_Fixture->GetShape()->ComputeAABB(&box, _collider.m_IndexPose, 0);
  m_Index.Move(_collider, box);
}

// Joins the collision masks of the dynamic bodies' layers. Static and kinematic bodies are left
// out because Box2D makes no contact unless one of the two bodies is dynamic.
void PhysicsWorld::UpdateMovingReach() {
  LayerMask reach;
  for (const auto& ref : m_Bodies)
    if (const RigidBody* b = ref.Get(); b != nullptr && b->m_Body != nullptr && b->m_Body->GetType() == b2_dynamicBody)
      reach = reach | m_Layers.GetCollisionMask(PhysicsLayers::Effective(b->GetObject().GetLayer()));
  m_MovingReach = reach;
}

void PhysicsWorld::RelayerIndex() const {
  // Noted even when the index is empty, as there is then nothing to bring up to date.
  m_IndexLayerChanges = SceneObject::LayerChanges();
  if (m_Index.Size() == 0) return;
  for (const auto& ref : m_Colliders)
    if (Collider* c = ref.Get(); c != nullptr && m_Index.Contains(*c)) m_Index.SetLayer(*c, c->GetObject().GetLayer());
}


void PhysicsWorld::SyncPose(Collider& _collider) {
  const Affine& m = WorldAffine(_collider.GetObject());
  // A circle round the object's origin is the same at every angle; its body need not turn.
  const bool turns = _collider.GetShapeType() != Collider::ShapeType::Circle || _collider.m_Offset != glm::vec2(0.0F);
  const ObjectPose pose = ReadPose(m, turns);
  b2Body* body = _collider.m_Fixture->GetBody();
  const bool indexed = _collider.m_IndexLayer >= 0;
  // Only a collider's own static body is placed here; a carried one moves with its rigid body,
  // which SyncBody handles.
  if (_collider.m_OwnBody != nullptr &&
      (pose.m_Position != _collider.m_LastPosition || pose.m_Angle != _collider.m_LastAngle)) {
    if (indexed) {
      // As SetTransform would place it, without touching the body.
      if (pose.m_Angle != _collider.m_LastAngle) _collider.m_IndexPose.q.Set(pose.m_Angle);
      _collider.m_IndexPose.p.Set(pose.m_Position.x, pose.m_Position.y);
    } else {
      body->SetTransform(b2Vec2(pose.m_Position.x, pose.m_Position.y), pose.m_Angle);
    }
    _collider.m_LastPosition = pose.m_Position;
    _collider.m_LastAngle = pose.m_Angle;
  }
  // Everything the Box2D shape is built from. Moving an object whose collider has no offset leaves
  // all three values as they were, so only the pose is updated.
  const Collider::ShapeCache wanted{pose.m_Scale, BodyCenter(_collider.m_Offset, m, pose), _collider.m_ShapeVersion};
  if (wanted != _collider.m_Shape) {
    _collider.ApplyShape(*_collider.m_Fixture->GetShape(), wanted.m_Scale, wanted.m_Center);
    _collider.m_Shape = wanted;
    if (!indexed) body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase box
    // The body's mass was worked out with the old shape, so it is set again.
    if (RigidBody* rigid = _collider.GetAttachedBody()) rigid->ApplyMass();
  }
}

void PhysicsWorld::SyncBody(RigidBody& _body) {
  const ObjectPose pose = ReadPose(_body.GetObject());
  // WriteBack records the pose it leaves, so a difference here means the object was moved by
  // something else. The body jumps there and keeps its velocity.
  if (pose.m_Position != _body.m_LastPosition || pose.m_Angle != _body.m_LastAngle) {
    _body.m_Body->SetTransform(b2Vec2(pose.m_Position.x, pose.m_Position.y), pose.m_Angle);
    // A body moved by hand must be awake, or a resting one would never meet what it is moved into.
    _body.m_Body->SetAwake(true);
    _body.m_LastPosition = pose.m_Position;
    _body.m_LastAngle = pose.m_Angle;
    _body.m_BodyAngle = pose.m_Angle;
  }
  // Followed at every sync, so that WriteBack does not undo a change of depth made by hand.
  _body.m_LastZ = pose.m_Z;
}

void PhysicsWorld::WriteBack(RigidBody& _body) {
  const b2Vec2 p = _body.m_Body->GetPosition();
  const float angle = _body.m_Body->GetAngle();
  // A body that did not move leaves its object's transform unwritten.
  if (p.x == _body.m_LastPosition.x && p.y == _body.m_LastPosition.y && angle == _body.m_BodyAngle) return;
  SceneObject& object = _body.GetObject();
  Transform& transform = object.GetTransform();
  transform.SetPosition(glm::vec3(p.x, p.y, _body.m_LastZ));
  // Only the change of angle is applied, about the world's z, so a tilt about x or y survives.
  // Going from 3.0 to 3.2 turns the object by 0.2, though the angle read back below wraps to about
  // -3.08.
  if (angle != _body.m_BodyAngle)
    transform.SetRotation(glm::angleAxis(angle - _body.m_BodyAngle, glm::vec3(0.0F, 0.0F, 1.0F)) * transform.GetRotation());
  // What the transform reads now, so that only a change by hand counts as a teleport next step.
  const ObjectPose pose = ReadPose(object);
  _body.m_LastPosition = pose.m_Position;
  _body.m_LastAngle = pose.m_Angle;
  _body.m_BodyAngle = angle;
}

void PhysicsWorld::SyncTransforms() {
  // Comes first because SyncCollider uses the reach to choose between the broad phase and the
  // index.
  UpdateMovingReach();
  for (const auto& ref : m_Colliders)
    if (Collider* c = ref.Get()) SyncCollider(*c);
  for (const auto& ref : m_Bodies)
    if (RigidBody* b = ref.Get()) SyncBody(*b);
}

void PhysicsWorld::Step(float _seconds) {
  SyncTransforms();
  // With no body and nothing in the broad phase, Box2D's step could find no contact and move
  // nothing; skipping it saves its clock reads and bookkeeping on a board of static colliders.
  if (!m_Bodies.empty() || m_World->GetProxyCount() > 0 || m_World->GetContactCount() > 0)
    m_World->Step(_seconds, kVelocityIterations, kPositionIterations);
  for (const auto& ref : m_Bodies)
    if (RigidBody* b = ref.Get(); b != nullptr && b->GetType() != RigidBody::Type::Static) WriteBack(*b);
  // Runs last, so handlers find all objects at their new places and may change the world, which
  // Box2D is no longer stepping.
  DeliverContacts();
}

void PhysicsWorld::OnPhysicsStep(World& /*_world*/) { Step(Time::kFixedDelta); }

// Each round takes what is queued so far, and events caused by its handlers go to the next one. If
// handlers keep triggering each other, the loop ends after the eighth round and the rest stays
// queued. The older collider of a pair is told first.
void PhysicsWorld::DeliverContacts() {
  for (int round = 0; round < kMaxDeliveryRounds && !m_Contacts.IsEmpty(); ++round) {
    for (const auto& event : m_Contacts.Take()) {
      Notify(event.m_A, event.m_B, event.m_Enter);
      Notify(event.m_B, event.m_A, event.m_Enter);
    }
  }
}

// Tests the layer physics uses, so an object on layer 20 is matched as layer 0.
bool PhysicsWorld::Accepts(const Collider& _collider, LayerMask _mask) const {
  return _mask.Contains(PhysicsLayers::Effective(_collider.GetObject().GetLayer()));
}

}  // namespace Engine
