/*
 * Answers the shape board's questions by looking up the level, save and remote singletons at each
 * call, keeping no state of its own. The pointers it returns lead into those singletons, so
 * callers don't own them and must test for null.
 */
#include "game/shapeboard/shape_board_context.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_target_group.h"
#include "game/data/player_data.h"
#include "game/data/remote_parameters.h"
#include "game/data/remote_variables.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

namespace {
// At the authored intensity of 4 a shape glows by a fifth of its own colour; the share never
// passes 0.4, where light colours would clamp to white.
constexpr float kGlowPerIntensity = 0.05F;
constexpr float kMaxGlow = 0.4F;
}  // namespace

bool ShapeBoardContext::InView() {
  const auto* level = Managers::LevelManager::Instance();
  return level != nullptr && level->m_CurrentState == Managers::LevelManager::State::View;
}

// Without a level manager this is true and InView false, so a board with no level counts as the
// clicker one.
bool ShapeBoardContext::InClicker() {
  const auto* level = Managers::LevelManager::Instance();
  return level == nullptr || level->m_CurrentState == Managers::LevelManager::State::Clicker;
}

Data::Local::SlotData* ShapeBoardContext::SlotData() {
  Data::PlayerData* save = Data::PlayerData::Instance();
  return save != nullptr ? &save->m_Data.m_SlotData : nullptr;
}

const Data::Remote::SlotRemoteData* ShapeBoardContext::RemoteSlots() {
  const auto* remote = Data::RemoteVariables::Instance();
  return remote != nullptr ? &remote->m_SlotRemoteData : nullptr;
}

// An upgrade value of 25 gives 1 + 25 / 100 = 1.25.
float ShapeBoardContext::IncomeFactor() { return 1.0F + BoardContext::IncomeUpgradeValue() / 100.0F; }

glm::vec4 ShapeBoardContext::Glow(const glm::vec4& _color) {
  const float intensity = BoardContext::Parameters().m_ColorIntensity;
  // From an intensity of 8 upwards the cap holds, and negative ones give 0. NaN would pass through
  // clamp unchanged, so non-finite values become no glow first.
  const float share = std::isfinite(intensity) ? std::clamp(intensity * kGlowPerIntensity, 0.0F, kMaxGlow) : 0.0F;
  return {glm::vec3(_color) * share, _color.a};
}

Engine::CameraTargetGroup* ShapeBoardContext::CameraTargetGroup() {
  const auto* level = Managers::LevelManager::Instance();
  return level != nullptr ? level->m_CameraTargetGroup.Get() : nullptr;
}

}  // namespace Zarvo::Game
