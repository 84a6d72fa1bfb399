#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

// A stand-in for a character's animation controller: named triggers move it to the state of that
// name at once (no blending), float parameters are kept by name. The state and every trigger fired
// are readable, so that tests and debug views can follow a character.
class Animator : public Component {
 public:
  void SetTrigger(std::string_view _name);
  void SetFloat(std::string_view _name, float _value);
  // 0 for a parameter never set.
  float GetFloat(std::string_view _name) const;
  const std::string& GetState() const { return m_State; }
  const std::vector<std::string>& GetTriggerHistory() const { return m_History; }
  void ClearHistory() { m_History.clear(); }

 private:
  static constexpr std::size_t kHistoryLimit = 256;

  std::string m_State;
  std::vector<std::string> m_History;  // the last triggers, oldest first
  std::map<std::string, float, std::less<>> m_Floats;
};

}  // namespace Engine
