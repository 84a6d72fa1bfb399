#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zarvo::UI {

// The pointing hand of a tutorial hint, an interface element: half a second after it starts it
// finds its objects by name and points at A, or from A to B over and over (a drag to copy).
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

 protected:
  void OnStart() override;
};

}  // namespace Zarvo::UI
