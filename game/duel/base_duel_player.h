#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/render/world_text.h"
#include "engine/spline/spline_path.h"

namespace Engine {
class SplineFollower;
}
namespace Zarvo::Data {
class GearPackList;
}

namespace Zarvo::Game {

class Shape_Duel;

// One side of the duel: its army of shapes running round its own track, firing as each passes the
// track's firing point, and a tap speed-up of the army.
class BaseDuelPlayer : public Engine::Component {
 public:
  std::string m_ShapeTag = "Duel_Shape_";
  float m_ShootForce = 10.0F;
  float m_BaseSpeed = 1.0F;
  Engine::Ref<Engine::SplinePath> m_Computer;  // the loop the shapes follow
  Engine::Ref<Engine::SceneObject> m_ShapesContainer;
  Engine::Ref<Engine::SceneObject> m_ShootDirection;  // its up axis is the firing direction
  Engine::Ref<Engine::WorldText> m_NameText;
  std::shared_ptr<Engine::Template> m_RefShapeDuel;
  std::shared_ptr<Engine::Template> m_RefBullet;
  bool m_isActive = false;
  float m_CurrentSpeed = 0.0F;
  float m_CurrentSpeedDuration = 0.0F;  // seconds of the tap speed-up left
  std::vector<Engine::Ref<Shape_Duel>> m_DuelShapes;
  // An army larger than its track holds shrinks its shapes so that they do not overlap, down to
  // this scale.
  float m_MinShapeScale = 0.4F;
  float m_ShapeSpacing = 1.25F;  // track length one shape takes at full size

  virtual void Active();
  virtual void DeActive();
  // A new army, one shape per level in order, spread evenly round the track; the copies come from
  // _pack (the active map's).
  virtual void Customzie(const std::vector<int>& _gearLevels, std::shared_ptr<Data::GearPackList> _pack);
  virtual void Shoot(Engine::SplineFollower& _follower);
  virtual void Boost();
  int GetTotalLevel() const;
  float GetTotalIncome() const;
  // The shapes still in the army (not hit out of it).
  int GetLiveShapeCount() const;

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
