#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Engine {
class World;
}

namespace Zarvo::UI {

// The pointing hand of a tutorial hint, an interface element: half a second after it starts it
// finds its objects and points at A, or from A to B over and over (a drag to copy). An object is
// named, or given by its role on the active board, which a clone's name would not follow:
// "@InventoryGear" (the first inventory slot holding a gear), "@HeadSlot" (the slot by the motor),
// "@FreeSlot" (the first empty open slot along the chain from the motor). While it runs it looks
// again now and then and follows its objects when the board changes.
class TutorialHandPositioner : public Engine::Component {
 public:
  enum class Type { AtoB = 0, A = 1 };
  // How an object is seen: through the game manager's world camera, its merge-slot camera (the
  // world camera while none is set), or as an interface element.
  enum class Camera { MainCam = 0, MergeSlotCam = 1, UICam = 2 };

  static constexpr float kSetupDelay = 0.5F;
  static constexpr float kReachSeconds = 0.1F;
  static constexpr float kDragSeconds = 1.5F;
  static constexpr float kPauseSeconds = 0.25F;
  static constexpr int kRepeats = 9999;
  static constexpr float kLookAgainSeconds = 0.5F;

  Type m_Type = Type::AtoB;
  Camera m_Obj_A_Cam = Camera::MainCam;
  Camera m_Obj_B_Cam = Camera::MainCam;
  std::string m_ObjectName_A;
  std::string m_ObjectName_B;
  Engine::Ref<Engine::SceneObject> aObj;
  Engine::Ref<Engine::SceneObject> bObj;
  // In the hand's own parent space; z is the hand's own.
  glm::vec3 m_StartPos{0.0F};
  glm::vec3 m_EndPos{0.0F};

  void Setup();
  // Where an object is seen, in the space of the hand's parent; false when it cannot be seen.
  bool ToHandSpace(const Engine::SceneObject& _object, Camera _camera, glm::vec3& _out) const;
  // The object a name or a role stands for; null when there is none.
  static Engine::SceneObject* FindTarget(Engine::World& _world, const std::string& _nameOrRole);
  // The hand has found its objects and points at them.
  bool IsAiming() const { return m_Aiming; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Where A and B are seen now; false when either cannot be found.
  bool Locate(glm::vec3& _start, glm::vec3& _end);
  void Aim();

  bool m_SetUp = false;
  bool m_Aiming = false;
  float m_SinceLook = 0.0F;
};

}  // namespace Zarvo::UI
