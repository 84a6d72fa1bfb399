/*
 * Keeps the last trigger as the current state and stores float parameters by name; nothing is
 * animated here.
 */
#include "engine/animation/animator.h"

namespace Engine {

void Animator::SetTrigger(std::string_view _name) {
  m_State = std::string(_name);
  // Makes room before the push, so the history never exceeds 256 entries.
  if (m_History.size() >= kHistoryLimit) m_History.erase(m_History.begin());
  m_History.push_back(m_State);
}

void Animator::SetFloat(std::string_view _name, float _value) {
  auto it = m_Floats.find(_name);
  if (it == m_Floats.end()) m_Floats.emplace(std::string(_name), _value);
  else it->second = _value;
}

float Animator::GetFloat(std::string_view _name) const {
  auto it = m_Floats.find(_name);
  return it == m_Floats.end() ? 0.0F : it->second;
}

}  // namespace Engine
