#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/scene_object.h"
#include "engine/render/drawables.h"

namespace Zarvo::Game {

// A bold text drawn in the world, a hair in front of its parent, as the board and the duel
// arena label their pieces.
Engine::WorldText& WorldLabel(Engine::SceneObject& _parent, const char* _name, const std::string& _text, float _size,
                              const glm::vec4& _color, int _order);

}  // namespace Zarvo::Game
