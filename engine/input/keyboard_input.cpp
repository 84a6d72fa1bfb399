/*
 * Collects key names in a pending list and publishes them once per frame: OnInput makes them the
 * current list, which GetKeyDown searches. Names are upper-cased on both the way in and the
 * lookup, so the two always match.
 */
#include "engine/input/keyboard_input.h"

#include <algorithm>
#include <cctype>

#include <SDL2/SDL_keyboard.h>

#include "engine/core/world.h"

namespace Engine {

KeyboardInput& KeyboardInput::Of(World& _world) {
  if (auto* keys = _world.GetService<KeyboardInput>()) return *keys;
  return _world.AddService<KeyboardInput>();
}

std::string KeyboardInput::Normalise(std::string_view _key) {
  std::string name(_key);
  // Taken as unsigned char because toupper is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char _c) { return static_cast<char>(std::toupper(_c)); });
  return name;
}

void KeyboardInput::Press(std::string_view _key) {
  if (_key.empty()) return;
  m_Pending.push_back(Normalise(_key));
}

bool KeyboardInput::HandleSdlEvent(const SDL_Event& _event) {
  if (_event.type != SDL_KEYDOWN) return false;
  // A repeat is reported as handled but queues nothing.
  if (_event.key.repeat != 0) return true;
  Press(SDL_GetKeyName(_event.key.keysym.sym));
  if (m_PressObserver && !m_Pending.empty()) m_PressObserver(m_Pending.back());
  return true;
}

bool KeyboardInput::GetKeyDown(std::string_view _key) const {
  const std::string name = Normalise(_key);
  return std::find(m_Down.begin(), m_Down.end(), name) != m_Down.end();
}

void KeyboardInput::OnInput(World& /*_world*/) {
  // The swap also drops last frame's presses, which the clear then discards.
  m_Down.swap(m_Pending);
  m_Pending.clear();
}

}  // namespace Engine
