/*
 * Connects the board to the cameras: it passes a map's camera on to the level manager's selection
 * and converts screen positions to world points through the world camera.
 */
#include "game/gearboard/board_camera.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/flow/level_manager.h"

namespace Zarvo::Game {

void BoardCamera::Select(Engine::VirtualCamera* _virtualCamera) {
  if (_virtualCamera != nullptr) Managers::LevelManager::SelectCamera(_virtualCamera, 0.0F);
}

glm::vec3 BoardCamera::ScreenToWorld(const glm::vec2& _screen, float _depth) {
  Engine::World* world = Engine::World::Current();
  const auto* cameras = world != nullptr ? world->GetService<Engine::CameraSystem>() : nullptr;
  const Engine::Camera* camera = cameras != nullptr ? cameras->GetWorldCamera() : nullptr;
  if (camera == nullptr) return {_screen.x, _screen.y, _depth};
  // A screen point's z is its distance ahead of the camera.
  const float ahead = _depth - camera->GetTransform().GetPosition().z;
  // For a camera at z = -10 and a wanted depth of 0, the point lies 10 units ahead. The
  // subtraction fits a camera that looks straight along +z.
  return camera->ScreenToWorldPoint({_screen, ahead});
}

}  // namespace Zarvo::Game
