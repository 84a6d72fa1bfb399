#include "game/gearboard/board_camera.h"

namespace Zarvo::Game {

void BoardCamera::Select(Engine::SceneObject* /*_virtualCamera*/) {}

glm::vec3 BoardCamera::ScreenToWorld(const glm::vec2& _screen, float _depth) { return {_screen.x, _screen.y, _depth}; }

}  // namespace Zarvo::Game
