/*
 * Adds a text child to the parent and returns its component, so the caller can keep changing it.
 */
#include "game/scenes/world_label.h"

namespace Zarvo::Game {

Engine::WorldText& WorldLabel(Engine::SceneObject& _parent, const char* _name, const std::string& _text, float _size,
                              const glm::vec4& _color, int _order) {
  auto& object = _parent.CreateChild(_name);
  // The offset is local, so the label follows its parent.
  object.GetTransform().SetLocalPosition({0.0F, 0.0F, -0.01F});
  auto& text = object.AddComponent<Engine::WorldText>();
  text.SetText(_text);
  text.m_FontSize = _size;
  text.m_Bold = true;
  text.m_Color = _color;
  text.m_SortingOrder = _order;
  return text;
}

}  // namespace Zarvo::Game
