#include "game/core/level_kind.h"

#include "engine/core/world.h"

namespace Zarvo::Core {

bool LevelKind::BoardHudShown() {
  const Engine::World* world = Engine::World::Current();
  const LevelKind* kind = world != nullptr ? world->FindFirstOfType<LevelKind>() : nullptr;
  return kind == nullptr || kind->m_ShowsBoardHud;
}

}  // namespace Zarvo::Core
