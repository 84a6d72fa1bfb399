/*
 * Provides a per-world service, created on first use, that keeps a bounded record of the impulses
 * played and logs each one.
 */
#include "engine/haptics/haptics.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr std::size_t kMaxHistory = 4096;  // a long session must not grow it without end
}

Haptics& Haptics::Of(World& _world) {
  if (auto* haptics = _world.GetService<Haptics>()) return *haptics;
  return _world.AddService<Haptics>();
}

void Haptics::Play(Impulse _impulse) {
  // At 4096 entries the oldest 2048 are dropped, leaving 2049 after the push. Removing half at
  // once keeps the costly shift of the vector rare.
  if (m_History.size() >= kMaxHistory) m_History.erase(m_History.begin(), m_History.begin() + kMaxHistory / 2);
  m_History.push_back(_impulse);
  Log::Info("[Haptics] " + std::string(Name(_impulse)));
}

std::string_view Haptics::Name(Impulse _impulse) {
  switch (_impulse) {
    case Impulse::Warning: return "Warning";
    case Impulse::Success: return "Success";
    case Impulse::Failure: return "Failure";
    case Impulse::Light: return "Light";
    case Impulse::Medium: return "Medium";
    case Impulse::Heavy: return "Heavy";
    case Impulse::Selection: return "Selection";
  }
  // Reached only by a value outside the enumeration.
  return "Selection";
}

}  // namespace Engine
