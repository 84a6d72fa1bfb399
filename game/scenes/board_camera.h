#pragma once

#include <glm/vec2.hpp>

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"

namespace Zarvo::Game {

// Every board's cameras stand this far in front of its plane, so that nothing drawn is behind them.
inline constexpr float kBoardCameraDepth = -10.0F;

// A board's orthographic camera: a child named `_name` looking at `_center` with half-height `_size`.
inline Engine::VirtualCamera& AddBoardCamera(Engine::SceneObject& _parent, const char* _name,
                                             const glm::vec2& _center, float _size) {
  auto& view = _parent.CreateChild(_name);
  view.GetTransform().SetLocalPosition({_center, kBoardCameraDepth});
  auto& camera = view.AddComponent<Engine::VirtualCamera>();
  camera.SetOrthographicSize(_size);
  return camera;
}

}  // namespace Zarvo::Game
