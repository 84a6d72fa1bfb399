#pragma once

#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace Engine {

class World;

// The device's haptic impulses. A desktop has no motor: each impulse is recorded (tests read the
// record) and logged as "[Haptics] " followed by its name.
class Haptics final : public Service {
 public:
  enum class Impulse { Warning, Success, Failure, Light, Medium, Heavy, Selection };

  static Haptics& Of(World& _world);

  void Play(Impulse _impulse);
  const std::vector<Impulse>& GetHistory() const { return m_History; }
  void ClearHistory() { m_History.clear(); }
  static std::string_view Name(Impulse _impulse);

 private:
  std::vector<Impulse> m_History;
};

}  // namespace Engine
