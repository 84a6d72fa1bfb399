#pragma once

#include <initializer_list>

#include <glm/glm.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/input/gesture_input.h"
#include "game/gearboard/gear.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// A finger on the board, scripted in world points and played as the window's pointer events
// through the world camera, a frame per event.
class GestureDriver {
 public:
  explicit GestureDriver(TestWorld& _world) : m_World(&_world) {}

  // Window pixels (top-left origin, y down) of a world point, through the world camera.
  glm::vec2 WindowOf(const glm::vec3& _world) const {
    auto& cameras = Engine::CameraSystem::Of(m_World->World());
    const Engine::Camera* camera = cameras.GetWorldCamera();
    const glm::vec3 screen = camera != nullptr ? camera->WorldToScreenPoint(_world) : _world;
    return {screen.x, cameras.GetScreenSize().y - screen.y};
  }
  // The window's mouse instead of a touch from now on (or a touch again).
  void UseMouse(bool _mouse) { m_Pointer = _mouse ? Engine::PointerEvent::kMouse : 1; }
  void Pointer(Engine::PointerEvent::Kind _kind, const glm::vec3& _world) {
    Engine::GestureInput::Of(m_World->World()).Push({_kind, m_Pointer, WindowOf(_world)});
    m_World->StepFrame();
  }
  // Picks a gear up where it lies, carries it so that the gear (which floats the drag offset
  // above the finger) comes over each point in turn, and lets go over the last.
  void Drag(const Game::Gear& _gear, std::initializer_list<glm::vec3> _over, const glm::vec3& _offset = {0, 1, 0}) {
    using Kind = Engine::PointerEvent::Kind;
    const glm::vec3 start = _gear.GetTransform().GetPosition();
    Pointer(Kind::Down, start);
    Pointer(Kind::Move, start + glm::vec3(0.3F, 0.3F, 0.0F));
    glm::vec3 last = start;
    for (const glm::vec3& point : _over) {
      last = point - _offset;
      Pointer(Kind::Move, last);
    }
    Pointer(Kind::Up, last);
  }

 private:
  TestWorld* m_World;
  std::int64_t m_Pointer = 1;
};

}  // namespace Zarvo::Testing
