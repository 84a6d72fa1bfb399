#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/shapeboard/base_shape.h"

namespace Engine {
class SplineFollower;
class Template;
}  // namespace Engine
namespace Zarvo::Data {
class GearPackList;
}

namespace Zarvo::Game {

class GearTemplate;

// One gear of an army in the duel: a display copy of a pack gear (wheel, colour, level) riding its
// side's track. A hit takes it one level down; below level 1 it is gone.
class Shape_Duel : public BaseShape {
 public:
  static constexpr float kHitFlashSeconds = 0.15F;

  float m_RotateSpeed = 100.0F;  // degrees per second of the ball
  Engine::Ref<Engine::SplineFollower> m_SplineFollower;
  Engine::Ref<Engine::SceneObject> m_ShapeContainer;  // holds the gear copy
  // The pack gear of the shape's level (its level and base income) and the copy drawn for it.
  Engine::Ref<GearTemplate> m_CurrentGear;
  Engine::Ref<Engine::SceneObject> m_CurrentGearObject;
  // The pack the copies come from: the active map's, given by the side.
  std::shared_ptr<Data::GearPackList> m_GearPack;

  int GetLevel() const;
  float GetBaseIncome() const;
  // Alive and not yet on its way out (destruction waits for the end of the frame).
  bool IsLive() const;

  // Replaces the gear copy by the pack gear of that level; at 0 or below the shape is destroyed.
  // A level above the pack shows the pack's last gear, with a warning.
  void SetShapeLevel(int _level);
  // One level less, with a flash.
  void Hit();
  // As many bullets as the shape's level, each pushed along _direction turned by a random 20 to
  // 159 degrees about z.
  void Shoot(const Engine::Template& _bullet, const glm::vec3& _direction, float _force);

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  Engine::Ref<Engine::SceneObject> m_CopySpin;  // the turning part of the copy
  float m_FlashLeft = 0.0F;
};

}  // namespace Zarvo::Game
