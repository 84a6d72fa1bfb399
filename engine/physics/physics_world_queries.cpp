// The queries of PhysicsWorld: ray and shape casts, overlaps.
#include <algorithm>
#include <cmath>
#include <optional>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/scene_object.h"
#include "engine/physics/circle_overlap.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {
// A direction whose x-y part is shorter than this (once normalised) is along the view axis.
constexpr float kViewAxisEpsilon = 1e-4F;
// Compared with the length of the ray's x-y part, not with the 3D distance. A unit direction (0.6,
// 0, 0.8) with a maximum distance of 5 travels 3 in the plane, so it counts as short.
constexpr float kShortRay = 4.0F;

// Gathers ray hits from two sources: Box2D's own ray walk, and direct calls by Cast for fixtures
// it has tested itself. With m_All set the hits go to m_Found in the order reported; otherwise
// only m_Best is kept. Both sources feed one collector, so the nearest hit is chosen across both.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(LayerMask _mask, bool _all) : m_Mask(_mask), m_All(_all) {}

  float ReportFixture(b2Fixture* _fixture, const b2Vec2& /*_point*/, const b2Vec2& _normal, float _fraction) override {
    Collider* c = Collider::Of(*_fixture);
    // Returning -1 makes Box2D skip this fixture and carry on with the ray length unchanged. The
    // mask is tested against the object's effective layer at the time of the query.
    if (c == nullptr || !m_Mask.Contains(PhysicsLayers::Effective(c->GetObject().GetLayer()))) return -1.0F;
    const Found found{c, {_normal.x, _normal.y}, _fraction};
    if (m_All) {
      m_Found.push_back(found);
      // Returning 1 leaves the ray at full length, so fixtures behind this one are reported too.
      return 1.0F;
    }
    // Direct calls from Cast ignore the returned fraction and so are not clipped; this comparison
    // is what keeps the nearest there. At equal fractions the lower serial wins, so the result
    // does not depend on the order of reports.
    if (!m_Best || _fraction < m_Best->m_Fraction ||
        (_fraction == m_Best->m_Fraction && c->GetSerial() < m_Best->m_Collider->GetSerial()))
      m_Best = found;
    return _fraction;  // clips the ray: later reports are no farther
  }

  struct Found {
    Collider* m_Collider;
    glm::vec2 m_Normal;
    float m_Fraction;
  };
  std::vector<Found> m_Found;
  std::optional<Found> m_Best;

 private:
  LayerMask m_Mask;
  bool m_All;
};

// The fixture's shape against a ray, where the queries see the collider now.
bool RayCastAtPose(b2Fixture& _fixture, b2RayCastOutput& _output, const b2RayCastInput& _input) {
  // A fixture that belongs to a collider is tested at the collider's own pose; one without a
  // collider falls back to its body's transform.
  const Collider* c = Collider::Of(_fixture);
  const b2Transform& pose = c != nullptr ? c->Pose() : _fixture.GetBody()->GetTransform();
  return _fixture.GetShape()->RayCast(&_output, _input, pose, 0);
}

// Copies the fixtures of a box query into the caller's list. The constructor empties that list,
// which is what lets Candidates be handed a reused one.
class AabbCollector final : public b2QueryCallback {
 public:
  explicit AabbCollector(std::vector<b2Fixture*>& _fixtures) : m_Fixtures(&_fixtures) { _fixtures.clear(); }
  bool ReportFixture(b2Fixture* _fixture) override {
    m_Fixtures->push_back(_fixture);
    // True keeps the tree walk going; false would end it with a partial list.
    return true;
  }

 private:
  std::vector<b2Fixture*>* m_Fixtures;  // the caller's list, which outlives the query
};

// Stops the tree walk at the first fixture of the mask (not on the excepted object) that overlaps
// the shape.
class AnyOverlap final : public b2QueryCallback {
 public:
  // Holds the shape and the excepted object by pointer, so both must outlive the query; the
  // transform is copied.
  AnyOverlap(const b2Shape& _shape, const b2Transform& _xf, LayerMask _mask, const SceneObject* _except)
      : m_Shape(&_shape), m_Xf(_xf), m_Mask(_mask), m_Except(_except) {}
  bool ReportFixture(b2Fixture* _fixture) override {
    const Collider* c = Collider::Of(*_fixture);
    // The exception is by object identity, so colliders on a child or parent of the excepted
    // object still count. A null _except matches nothing, since no object has that address.
    if (c == nullptr || &c->GetObject() == m_Except ||
        !m_Mask.Contains(PhysicsLayers::Effective(c->GetObject().GetLayer())))
      return true;
    const b2Shape* shape = _fixture->GetShape();
    // Two circles take the direct circle test; other pairs go through Box2D's general distance
    // test. Each tested fixture overwrites m_Found, so the walk has to end at the first hit or a
    // later miss would erase it.
    m_Found = shape->GetType() == b2Shape::e_circle && m_Shape->GetType() == b2Shape::e_circle
                  ? CirclesOverlap(*static_cast<const b2CircleShape*>(shape), c->Pose(),
                                   *static_cast<const b2CircleShape*>(m_Shape), m_Xf)
                  : b2TestOverlap(shape, 0, m_Shape, 0, c->Pose(), m_Xf);
    return !m_Found;
  }
  bool m_Found = false;

 private:
  const b2Shape* m_Shape;
  b2Transform m_Xf;
  LayerMask m_Mask;
  const SceneObject* m_Except;
};
}  // namespace

// A broad pass only: Box2D's tree compares enlarged boxes and its results are not filtered by the
// mask, so callers must still check the layer and the exact shape. The order of the list carries
// no meaning, and callers that need an order sort afterwards.
void PhysicsWorld::Candidates(const b2AABB& _box, LayerMask _mask, std::vector<b2Fixture*>& _out) const {
  AabbCollector collector(_out);
  if (m_World->GetProxyCount() > 0) m_World->QueryAABB(&collector, _box);
  // An object may have changed layer since the index last recorded it. The index picks colliders
  // by layer, so its records must be brought up to date before it is asked.
  RefreshIndexLayers();
  m_Index.Query(_mask, _box, [&_out](b2Fixture& _fixture) {
    _out.push_back(&_fixture);
    return true;
  });
}

// Describes what is being cast or overlapped, so that Cast and Overlap can serve rays, circles and
// boxes alike. A Point has no Box2D shape; callers branch on m_Kind and call Build only for the
// other two.
struct PhysicsWorld::CastShape {
  enum class Kind { Point, Circle, Box };
  Kind m_Kind = Kind::Point;
  float m_Radius = 0.0F;
  glm::vec2 m_HalfExtents{0.0F};
  float m_Angle = 0.0F;  // radians

  static CastShape Point() { return {}; }
  static CastShape Circle(float _radius) {
    CastShape s;
    s.m_Kind = Kind::Circle;
    s.m_Radius = _radius;
    return s;
  }
  static CastShape Box(const glm::vec2& _halfExtents, float _angleDegrees) {
    CastShape s;
    s.m_Kind = Kind::Box;
    s.m_HalfExtents = _halfExtents;
    s.m_Angle = glm::radians(_angleDegrees);
    return s;
  }

  // The Box2D shape of a circle or a box, placed at the origin of its transform.
  const b2Shape& Build(b2CircleShape& _circle, b2PolygonShape& _box) const {
    // The result refers to one of the caller's two arguments, so they must live as long as it is
    // used. Half extents below 0.0005 are raised to it so that the polygon keeps some area: {0, 1}
    // gives a box 0.001 wide and 2 tall.
    if (m_Kind == Kind::Box) {
      _box.SetAsBox(std::max(m_HalfExtents.x, 0.0005F), std::max(m_HalfExtents.y, 0.0005F));
      return _box;
    }
    // A negative radius becomes 0, which leaves a circle that acts as a single point.
    _circle.m_radius = std::max(m_Radius, 0.0F);
    return _circle;
  }
};

// Finds candidates by bounding box, tests each one exactly at its collider's pose, then sorts. The
// point, circle and box overlap lists come from here, as do casts along the view axis.
void PhysicsWorld::Overlap(const CastShape& _shape, const glm::vec2& _center, LayerMask _mask,
                           std::vector<Collider*>& _out) const {
  _out.clear();
  const b2Vec2 center(_center.x, _center.y);
  std::vector<b2Fixture*> fixtures;
  b2CircleShape circle;
  b2PolygonShape box;
  b2Transform xf(center, b2Rot(_shape.m_Angle));
  const b2Shape* shape = nullptr;
  b2AABB aabb;
  if (_shape.m_Kind == CastShape::Kind::Point) {
    // A point has no extent, so it gets a box 0.0002 wide just to look up candidates. The margin
    // does not widen the result, because TestPoint below decides with the exact point.
    aabb.lowerBound = center - b2Vec2(1e-4F, 1e-4F);
    aabb.upperBound = center + b2Vec2(1e-4F, 1e-4F);
  } else {
    shape = &_shape.Build(circle, box);
    shape->ComputeAABB(&aabb, xf, 0);
  }
  Candidates(aabb, _mask, fixtures);
  for (b2Fixture* f : fixtures) {
    Collider* c = Collider::Of(*f);
    // The mask is checked here because the candidates from Box2D's tree come from any layer.
    if (c == nullptr || !Accepts(*c, _mask)) continue;
    const bool hit = shape == nullptr
                         ? f->GetShape()->TestPoint(c->Pose(), center)
                         : b2TestOverlap(f->GetShape(), 0, shape, 0, c->Pose(), xf);
    if (hit) _out.push_back(c);
  }
  // Candidates arrive in tree and index order. Sorting by serial gives creation order, which
  // OverlapPoint relies on to return the oldest collider and CastAlongView relies on to settle
  // ties.
  std::sort(_out.begin(), _out.end(), [](const Collider* _a, const Collider* _b) { return _a->GetSerial() < _b->GetSerial(); });
}

// Expects _hits to be empty on entry, as Cast leaves it. When _all is false the list holds at most
// one hit, replaced whenever a nearer one turns up; when it is true the hits are left unsorted for
// Cast to order.
void PhysicsWorld::CastAlongView(const CastShape& _shape, const glm::vec3& _origin, float _directionZ,
                                 float _maxDistance, LayerMask _mask, bool _all, std::vector<RaycastHit>& _hits) const {
  std::vector<Collider*> found;
  Overlap(_shape, glm::vec2(_origin), _mask, found);
  const float sign = _directionZ > 0.0F ? 1.0F : -1.0F;
  for (Collider* c : found) {
    const float z = c->GetObject().GetTransform().GetPosition().z;
    // Distance is measured along z in the direction of the cast. From z 10 looking towards
    // negative z, an object at z 4 gives (4 - 10) * -1 = 6, while one at z 12 gives -2 and is
    // dropped as behind. The normal below points back towards the origin.
    const float distance = (z - _origin.z) * sign;
    if (distance <= 0.0F || distance > _maxDistance) continue;  // behind, level with the origin, or too far
    RaycastHit hit{Ref<Collider>(c), glm::vec3(_origin.x, _origin.y, z), glm::vec3(0.0F, 0.0F, -sign), distance};
    if (_all || _hits.empty())
      _hits.push_back(hit);
    else if (distance < _hits[0].m_Distance)
      _hits[0] = hit;  // found is in creation order, so a tie keeps the older
  }
}

// The shared path of the ray, circle and box casts. It normalises the direction, picks the
// view-axis, ray or swept-shape method, and finally puts the hits in order or cuts them down to
// the nearest one.
void PhysicsWorld::Cast(const CastShape& _shape, const glm::vec3& _origin, const glm::vec3& _direction,
                        float _maxDistance, LayerMask _mask, bool _all, std::vector<RaycastHit>& _hits) const {
  _hits.clear();
  const float length = glm::length(_direction);
  // The comparisons are negated so that NaN fails them too. A zero, infinite or NaN direction and
  // a zero, negative or NaN distance all end here with an empty list.
  if (!(length > 1e-12F) || !(_maxDistance > 0.0F) || !std::isfinite(length)) return;
  // An infinite distance becomes kMaxCastDistance, which keeps the travel vector below finite.
  const float maxDistance = std::min(_maxDistance, kMaxCastDistance);
  const glm::vec3 d = _direction / length;
  const glm::vec2 planar(d.x, d.y);
  if (glm::length(planar) < kViewAxisEpsilon) {
    CastAlongView(_shape, _origin, d.z, maxDistance, _mask, _all, _hits);
  } else {
    const b2Vec2 p1(_origin.x, _origin.y);
    // Only the x-y part of the unit direction is scaled, so a fraction of this travel is the same
    // fraction of the 3D distance. For direction (0.6, 0, 0.8) and distance 10 the travel is 6; a
    // hit 3 along it has fraction 0.5, distance 5 and a z offset of 4.
    const b2Vec2 travel(planar.x * maxDistance, planar.y * maxDistance);
    if (_shape.m_Kind == CastShape::Kind::Point) {
      RayCollector collector(_mask, _all);
      if (travel.Length() <= kShortRay) {
        // A short ray (a contact ray) is answered from the fixtures its box touches: that walks
        // less of the tree than Box2D's ray walk, which pays off only for long rays.
        b2AABB box;
        box.lowerBound = b2Min(p1, p1 + travel);
        box.upperBound = b2Max(p1, p1 + travel);
        // The candidate list is a member so that frequent short rays reuse its storage. Casts on
        // the same world must therefore not run at the same time.
        Candidates(box, _mask, m_FixtureScratch);
        const b2RayCastInput input{p1, p1 + travel, 1.0F};
        // ReportFixture applies the mask, so candidates from other layers are dropped there. The
        // input keeps its full length for each fixture, as the returned fraction is not used to
        // shorten it.
        for (b2Fixture* f : m_FixtureScratch) {
          b2RayCastOutput output;
          if (RayCastAtPose(*f, output, input)) collector.ReportFixture(f, p1, output.normal, output.fraction);
        }
      } else {
        // Box2D's walk reaches only fixtures in its broad phase. The colliders kept in the query
        // index are tested separately below, against the box around the whole ray, and reported to
        // the same collector.
        m_World->RayCast(&collector, p1, p1 + travel);
        b2AABB box;
        box.lowerBound = b2Min(p1, p1 + travel);
        box.upperBound = b2Max(p1, p1 + travel);
        RefreshIndexLayers();
        const b2RayCastInput input{p1, p1 + travel, 1.0F};
        m_Index.Query(_mask, box, [&](b2Fixture& _fixture) {
          b2RayCastOutput output;
          if (RayCastAtPose(_fixture, output, input)) collector.ReportFixture(&_fixture, p1, output.normal, output.fraction);
          return true;
        });
      }
      auto report = [&](const RayCollector::Found& _f) {
        // The fraction is relative to the full travel, even after the walk has clipped the ray, so
        // it scales maxDistance directly. The hit point moves along the 3D direction and gains z,
        // while the normal stays in the plane.
        const float distance = _f.m_Fraction * maxDistance;
        _hits.push_back({Ref<Collider>(_f.m_Collider), _origin + d * distance, glm::vec3(_f.m_Normal, 0.0F), distance});
      };
      // Only one of the next two lines adds anything: the collector fills m_Found when _all is set
      // and m_Best when it is not.
      for (const auto& f : collector.m_Found) report(f);
      if (collector.m_Best) report(*collector.m_Best);  // the nearest, kept out of the list: no allocation
    } else {
      b2CircleShape circle;
      b2PolygonShape box;
      const b2Shape& shape = _shape.Build(circle, box);
      const b2Transform start(p1, b2Rot(_shape.m_Angle));
      const b2Transform end(p1 + travel, b2Rot(_shape.m_Angle));
      b2AABB a;
      b2AABB b;
      shape.ComputeAABB(&a, start, 0);
      shape.ComputeAABB(&b, end, 0);
      // The shape keeps its angle during the sweep, so the box around its start and end positions
      // also covers everything in between. For a diagonal sweep it covers much more, and the exact
      // cast below removes the extras.
      a.Combine(b);
      std::vector<b2Fixture*> fixtures;
      Candidates(a, _mask, fixtures);
      b2ShapeCastInput input;
      // The moving shape is proxy B and is set once; proxy A is replaced by each candidate in the
      // loop. The proxy refers to the shape's vertices, so the shape must stay alive until the
      // loop ends.
      input.proxyB.Set(&shape, 0);
      input.transformB = start;
      input.translationB = travel;
      for (b2Fixture* f : fixtures) {
        Collider* c = Collider::Of(*f);
        if (c == nullptr || !Accepts(*c, _mask)) continue;
        const b2Transform& xf = c->Pose();
        // Without this test a collider already touching the shape at the start would be left to
        // the shape cast, and casts are meant to leave out colliders they start inside.
        if (b2TestOverlap(f->GetShape(), 0, &shape, 0, xf, start)) continue;  // starts inside
        input.proxyA.Set(f->GetShape(), 0);
        input.transformA = xf;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) continue;
        // Lambda is the fraction of the travel at first touch. The hit's x-y is the point of
        // contact, not the centre of the moved shape, while its z follows the slope of the cast.
        const float distance = output.lambda * maxDistance;
        RaycastHit hit{Ref<Collider>(c), glm::vec3(output.point.x, output.point.y, _origin.z + d.z * distance),
                       glm::vec3(output.normal.x, output.normal.y, 0.0F), distance};
        _hits.push_back(hit);
      }
    }
  }
  // Nearest first, with equal distances going to the lower serial. Without the second test, ties
  // would follow the order of the candidates, which can change as colliders move.
  auto nearer = [](const RaycastHit& _a, const RaycastHit& _b) {
    if (_a.m_Distance != _b.m_Distance) return _a.m_Distance < _b.m_Distance;
    return _a.m_Collider.Get()->GetSerial() < _b.m_Collider.Get()->GetSerial();
  };
  if (_all) {
    std::sort(_hits.begin(), _hits.end(), nearer);
  } else if (_hits.size() > 1) {
    // Only swept shapes get here, since single ray and view-axis casts yield at most one hit. One
    // pass finds the nearest, which is cheaper than sorting a list that is then cut to its first
    // entry.
    const auto best = std::min_element(_hits.begin(), _hits.end(), nearer);
    std::swap(_hits[0], *best);
    _hits.resize(1);
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& _origin, const glm::vec3& _direction,
                                                float _maxDistance, LayerMask _mask) const {
  // Uses the member list, so that repeated single rays need not allocate; the hit is copied out
  // before the next cast clears it.
  Cast(CastShape::Point(), _origin, _direction, _maxDistance, _mask, false, m_Scratch);
  if (m_Scratch.empty()) return std::nullopt;
  return m_Scratch[0];
}

void PhysicsWorld::RaycastAll(const glm::vec3& _origin, const glm::vec3& _direction, float _maxDistance,
                              LayerMask _mask, std::vector<RaycastHit>& _hits) const {
  Cast(CastShape::Point(), _origin, _direction, _maxDistance, _mask, true, _hits);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& _origin, const glm::vec3& _direction,
                                                 float _maxDistance, LayerMask _mask) const {
  std::vector<RaycastHit> hits;
  RaycastAll(_origin, _direction, _maxDistance, _mask, hits);
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::CircleCast(const glm::vec3& _origin, float _radius,
                                                   const glm::vec3& _direction, float _maxDistance,
                                                   LayerMask _mask) const {
  std::vector<RaycastHit> hits;
  Cast(CastShape::Circle(_radius), _origin, _direction, _maxDistance, _mask, false, hits);
  if (hits.empty()) return std::nullopt;
  return hits[0];
}

std::vector<RaycastHit> PhysicsWorld::CircleCastAll(const glm::vec3& _origin, float _radius,
                                                    const glm::vec3& _direction, float _maxDistance,
                                                    LayerMask _mask) const {
  std::vector<RaycastHit> hits;
  Cast(CastShape::Circle(_radius), _origin, _direction, _maxDistance, _mask, true, hits);
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const glm::vec3& _origin, const glm::vec2& _halfExtents,
                                                float _angleDegrees, const glm::vec3& _direction, float _maxDistance,
                                                LayerMask _mask) const {
  std::vector<RaycastHit> hits;
  const CastShape shape = CastShape::Box(_halfExtents, _angleDegrees);
  Cast(shape, _origin, _direction, _maxDistance, _mask, false, hits);
  if (hits.empty()) return std::nullopt;
  return hits[0];
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(const glm::vec3& _origin, const glm::vec2& _halfExtents,
                                                 float _angleDegrees, const glm::vec3& _direction, float _maxDistance,
                                                 LayerMask _mask) const {
  std::vector<RaycastHit> hits;
  const CastShape shape = CastShape::Box(_halfExtents, _angleDegrees);
  Cast(shape, _origin, _direction, _maxDistance, _mask, true, hits);
  return hits;
}

namespace {
// Makes one Ref for each pointer, in the same order, so the sorting done by Overlap carries
// through to the caller.
std::vector<Ref<Collider>> ToRefs(const std::vector<Collider*>& _found) {
  return {_found.begin(), _found.end()};
}
}  // namespace

Ref<Collider> PhysicsWorld::OverlapPoint(const glm::vec2& _point, LayerMask _mask) const {
  std::vector<Collider*> found;
  Overlap(CastShape::Point(), _point, _mask, found);
  // The list is sorted by serial, so the front is the oldest collider at the point. With none
  // there the result is an empty Ref, which callers must check for.
  return found.empty() ? Ref<Collider>() : Ref<Collider>(found.front());
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapPointAll(const glm::vec2& _point, LayerMask _mask) const {
  std::vector<Collider*> found;
  Overlap(CastShape::Point(), _point, _mask, found);
  return ToRefs(found);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCircleAll(const glm::vec2& _center, float _radius,
                                                          LayerMask _mask) const {
  std::vector<Collider*> found;
  Overlap(CastShape::Circle(_radius), _center, _mask, found);
  return ToRefs(found);
}

// Asks the query index first and Box2D's tree second, ending at the first match. Which collider
// matches does not matter, so nothing is collected or sorted.
bool PhysicsWorld::AnyOverlapCircle(const glm::vec2& _center, float _radius, LayerMask _mask,
                                    const SceneObject* _except) const {
  b2CircleShape circle;
  circle.m_radius = std::max(_radius, 0.0F);
  b2Transform xf;
  xf.p.Set(_center.x, _center.y);
  xf.q.SetIdentity();
  b2AABB aabb;  // as the circle's own ComputeAABB, inline
  aabb.lowerBound.Set(_center.x - circle.m_radius, _center.y - circle.m_radius);
  aabb.upperBound.Set(_center.x + circle.m_radius, _center.y + circle.m_radius);
  AnyOverlap query(circle, xf, _mask, _except);
  RefreshIndexLayers();
  m_Index.Query(_mask, aabb, [&query](b2Fixture& _fixture) { return query.ReportFixture(&_fixture); });
  // Skipped after a hit, both to save the walk and because a miss in the tree would overwrite
  // m_Found with false.
  if (!query.m_Found && m_World->GetProxyCount() > 0) m_World->QueryAABB(&query, aabb);
  return query.m_Found;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBoxAll(const glm::vec2& _center, const glm::vec2& _halfExtents,
                                                       float _angleDegrees, LayerMask _mask) const {
  std::vector<Collider*> found;
  Overlap(CastShape::Box(_halfExtents, _angleDegrees), _center, _mask, found);
  return ToRefs(found);
}

}  // namespace Engine
