#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/query_index.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigid_body.h"

class b2Fixture;
class b2World;
class b2Shape;

namespace Engine {

class SceneObject;
class World;

// The 2D physics of a world, over Box2D. The world is the x-y plane; z is only draw order and
// lift. Every physics step it moves colliders to their objects' transforms, advances the bodies,
// writes dynamic bodies back and then delivers sensor events.
//
// Queries take 3D origins and directions. A cast with a direction in the plane treats each
// collider as a prism along z and ignores z; a cast along the view axis (a direction with no x-y
// part) is the overlap query at the origin's x-y, keeping the colliders whose objects lie ahead of
// the origin along z within the distance, nearest first. Casts do not find a collider they start
// inside (a ray from a ball's centre does not hit that ball). Queries see the colliders where the
// last physics step put them; SyncTransforms() moves them now. Equal distances go to the collider
// created first.
//
// A static collider (one without a rigid body) that no dynamic body's layer collides with cannot
// take part in any contact; it stays out of Box2D's broad phase, in a query index of its own, until
// such a body appears. Queries read both, so where a collider is kept never changes what they find.
class PhysicsWorld final : public Service {
 public:
  // Longest cast; an unlimited distance is cut to this.
  static constexpr float kMaxCastDistance = 100000.0F;

  // The world's physics service, made on first use.
  static PhysicsWorld& Of(World& _world);

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  PhysicsLayers& GetLayers() { return m_Layers; }
  const PhysicsLayers& GetLayers() const { return m_Layers; }
  glm::vec2 GetGravity() const;
  void SetGravity(const glm::vec2& _gravity);

  std::optional<RaycastHit> Raycast(const glm::vec3& _origin, const glm::vec3& _direction, float _maxDistance,
                                    LayerMask _mask = LayerMask::All()) const;
  // Every hit, nearest first; the list is cleared first and may be reused between calls.
  void RaycastAll(const glm::vec3& _origin, const glm::vec3& _direction, float _maxDistance, LayerMask _mask,
                  std::vector<RaycastHit>& _hits) const;
  std::vector<RaycastHit> RaycastAll(const glm::vec3& _origin, const glm::vec3& _direction, float _maxDistance,
                                     LayerMask _mask = LayerMask::All()) const;
  std::optional<RaycastHit> CircleCast(const glm::vec3& _origin, float _radius, const glm::vec3& _direction,
                                       float _maxDistance, LayerMask _mask = LayerMask::All()) const;
  std::vector<RaycastHit> CircleCastAll(const glm::vec3& _origin, float _radius, const glm::vec3& _direction,
                                        float _maxDistance, LayerMask _mask = LayerMask::All()) const;
  // A box of half extents turned by _angleDegrees about z, swept along the direction.
  std::optional<RaycastHit> BoxCast(const glm::vec3& _origin, const glm::vec2& _halfExtents, float _angleDegrees,
                                    const glm::vec3& _direction, float _maxDistance,
                                    LayerMask _mask = LayerMask::All()) const;
  std::vector<RaycastHit> BoxCastAll(const glm::vec3& _origin, const glm::vec2& _halfExtents, float _angleDegrees,
                                     const glm::vec3& _direction, float _maxDistance,
                                     LayerMask _mask = LayerMask::All()) const;

  // Overlaps in the plane, in creation order.
  Ref<Collider> OverlapPoint(const glm::vec2& _point, LayerMask _mask = LayerMask::All()) const;
  std::vector<Ref<Collider>> OverlapPointAll(const glm::vec2& _point, LayerMask _mask = LayerMask::All()) const;
  std::vector<Ref<Collider>> OverlapCircleAll(const glm::vec2& _center, float _radius,
                                              LayerMask _mask = LayerMask::All()) const;
  // Whether any collider of the mask other than those on _except overlaps the disc; builds no list,
  // so it suits a check made many times a frame.
  bool AnyOverlapCircle(const glm::vec2& _center, float _radius, LayerMask _mask,
                        const SceneObject* _except = nullptr) const;
  std::vector<Ref<Collider>> OverlapBoxAll(const glm::vec2& _center, const glm::vec2& _halfExtents,
                                           float _angleDegrees, LayerMask _mask = LayerMask::All()) const;

  // Moves colliders and static bodies to their objects' transforms and refreshes shapes and layers.
  void SyncTransforms();
  // One step of _seconds: sync, advance, write dynamic bodies back, deliver sensor events.
  void Step(float _seconds);
  void OnPhysicsStep(World& _world) override;

  std::size_t ColliderCount() const { return m_Colliders.size(); }
  std::size_t BodyCount() const { return m_Bodies.size(); }
  // Colliders kept out of the broad phase, found by queries through the query index.
  std::size_t QueryOnlyCount() const { return m_Index.Size(); }

  // Called by colliders and rigid bodies when they are enabled and disabled.
  void Attach(Collider& _collider);
  void Detach(Collider& _collider);
  void Attach(RigidBody& _body);
  void Detach(RigidBody& _body);

 private:
  struct CastShape;

  void CreateFixture(Collider& _collider, b2Body& _body);
  void SyncCollider(Collider& _collider);
  void SyncPose(Collider& _collider);
  void SyncBody(RigidBody& _body);
  void WriteBack(RigidBody& _body);
  void DeliverContacts();
  void Cast(const CastShape& _shape, const glm::vec3& _origin, const glm::vec3& _direction, float _maxDistance,
            LayerMask _mask, bool _all, std::vector<RaycastHit>& _hits) const;
  void CastAlongView(const CastShape& _shape, const glm::vec3& _origin, float _directionZ, float _maxDistance,
                     LayerMask _mask, bool _all, std::vector<RaycastHit>& _hits) const;
  void Overlap(const CastShape& _shape, const glm::vec2& _center, LayerMask _mask, std::vector<Collider*>& _out) const;
  bool Accepts(const Collider& _collider, LayerMask _mask) const;
  // Every fixture whose box may overlap _box: Box2D's tree, then the query index's colliders of
  // the mask's layers. _out is cleared first.
  void Candidates(const b2AABB& _box, LayerMask _mask, std::vector<b2Fixture*>& _out) const;
  void RefreshIndexLayers() const {
    if (SceneObject::LayerChanges() != m_IndexLayerChanges) RelayerIndex();
  }
  void RelayerIndex() const;
  void UpdateMovingReach();
  void PlaceInBroadPhase(Collider& _collider);
  void IndexPose(Collider& _collider);
  void RemoveFromList(Collider& _collider);

  PhysicsLayers m_Layers;
  ContactQueue m_Contacts;             // declared before the Box2D world, which points at it
  std::unique_ptr<b2World> m_World;
  std::vector<Ref<Collider>> m_Colliders;  // attached colliders; each knows its index
  std::vector<Ref<RigidBody>> m_Bodies;    // enabled rigid bodies; each knows its index
  std::uint64_t m_NextSerial = 0;
  mutable QueryIndex m_Index;                 // its layers are refreshed by a const query
  mutable std::uint64_t m_IndexLayerChanges = 0;  // SceneObject::LayerChanges() when they last were
  LayerMask m_MovingReach;  // the layers some dynamic body collides with, as of the last sync
  mutable std::vector<RaycastHit> m_Scratch;        // reused by the single-hit ray cast
  mutable std::vector<b2Fixture*> m_FixtureScratch;  // reused by short ray casts
};

}  // namespace Engine
