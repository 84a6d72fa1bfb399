#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/input/gesture_input.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// A world with a camera at (0, 0, -10) showing 10 units of height on a 1080 by 1920 screen, a gear
// collider at (1, 2) and a journal of every gesture in the form "down Gear", "drag 540,960", ...
class GestureFixture {
 public:
  GestureFixture() {
    auto& cam = m_World.Create("Main Camera");
    cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    m_Camera = &cam.AddComponent<Engine::Camera>();
    auto& gear = m_World.Create("Gear");
    gear.GetTransform().SetPosition({1.0F, 2.0F, 0.0F});
    gear.AddComponent<Engine::CircleCollider>(0.5F);
    m_Gear = &gear;
    auto& input = Input();
    input.FingerDown().Connect(nullptr, [this](const Engine::Finger& _f) { Note("down", _f); });
    input.FingerTap().Connect(nullptr, [this](const Engine::Finger& _f) { Note("tap", _f); });
    input.DragStart().Connect(nullptr, [this](const Engine::Finger& _f) { Note("dragstart", _f); });
    input.Drag().Connect(nullptr, [this](const Engine::Finger& _f) { Note("drag", _f); });
    input.TouchUp().Connect(nullptr, [this](const Engine::Finger& _f) { Note("touchup", _f); });
    input.FingerUp().Connect(nullptr, [this](const Engine::Finger& _f) { Note("fingerup", _f); });
  }

  Engine::GestureInput& Input() { return Engine::GestureInput::Of(m_World.World()); }

  // The window pixel (top-left origin, y down) over a world point.
  glm::vec2 WindowPointOf(const glm::vec3& _world) const {
    const glm::vec3 s = m_Camera->WorldToScreenPoint(_world);
    return {s.x, 1920.0F - s.y};
  }

  // Each entry: the gesture, the picked object's name or "-", "ui" when over the interface, and the
  // screen position for drags.
  void Note(const std::string& _what, const Engine::Finger& _f) {
    std::ostringstream line;
    line << _what << ' ' << (_f.m_PickedObject ? _f.m_PickedObject->GetName() : "-");
    if (_f.m_IsOverInterface) line << " ui";
    if (_what == "drag") line << ' ' << _f.m_ScreenPosition.x << ',' << _f.m_ScreenPosition.y;
    m_Journal.push_back(line.str());
  }

  static SDL_Event Mouse(std::uint32_t _type, const glm::vec2& _window, std::uint8_t _button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = _type;
    if (_type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(_window.x);
      e.motion.y = static_cast<int>(_window.y);
      e.motion.state = _button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0;
    } else {
      e.button.button = _button;
      e.button.x = static_cast<int>(_window.x);
      e.button.y = static_cast<int>(_window.y);
    }
    return e;
  }
  static SDL_Event Touch(std::uint32_t _type, std::int64_t _finger, const glm::vec2& _window) {
    SDL_Event e{};
    e.type = _type;
    e.tfinger.fingerId = _finger;
    e.tfinger.x = _window.x / 1080.0F;
    e.tfinger.y = _window.y / 1920.0F;
    return e;
  }

  TestWorld m_World;
  Engine::Camera* m_Camera = nullptr;
  Engine::SceneObject* m_Gear = nullptr;
  std::vector<std::string> m_Journal;
};

}  // namespace Zarvo::Testing
