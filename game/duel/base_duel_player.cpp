/*
 * Keeps one side's list of shapes, their speed round the track and their firing. Customzie fills
 * m_DuelShapes and sets the followers going, Active and DeActive switch firing and the speed step,
 * and OnUpdate drops dead entries and hands m_CurrentSpeed to each follower. A shape that was hit
 * out can stay listed until it is destroyed, so Shoot and the totals ask IsLive, while
 * DuelController ends the match on an empty list.
 */
#include "game/duel/base_duel_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/spline/spline_follower.h"
#include "game/data/gear_pack_list.h"
#include "game/data/remote_parameters.h"
#include "game/duel/duel_rules.h"
#include "game/duel/shape_duel.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

namespace {
constexpr float kDirectionEpsilon = 0.00001F;
}

void BaseDuelPlayer::Active() {
  m_isActive = true;
  m_CurrentSpeed = m_BaseSpeed;
}

void BaseDuelPlayer::DeActive() { m_isActive = false; }

void BaseDuelPlayer::Customzie(const std::vector<int>& _gearLevels, std::shared_ptr<Data::GearPackList> _pack) {
  Engine::SceneObject* container = m_ShapesContainer.Get();
  if (container == nullptr || !m_RefShapeDuel) return;
  for (std::size_t i = 0; i < container->GetChildCount(); ++i) {
    // Walking by index relies on Destroy waiting for the end of the frame: a child removed at once
    // would move its successor into slot i, and the loop would step over it.
    Engine::SceneObject& child = container->GetChild(i);
    if (child.GetComponent<Shape_Duel>() != nullptr) child.Destroy();
  }
  m_DuelShapes.clear();

  Engine::SplinePath* track = m_Computer.Get();
  const auto count = static_cast<float>(_gearLevels.size());
  float scale = 1.0F;
  // With a track of 10 and a spacing of 1.25, 16 shapes get 10 / 20 = 0.5; 40 shapes would get 0.2
  // and are held at m_MinShapeScale.
  if (track != nullptr && !_gearLevels.empty() && m_ShapeSpacing > 0.0F)
    scale = std::clamp(track->GetLength() / (count * m_ShapeSpacing), m_MinShapeScale, 1.0F);
  for (std::size_t i = 0; i < _gearLevels.size(); ++i) {
    Engine::SceneObject& object = m_RefShapeDuel->Instantiate(GetWorld(), container);
    object.SetTag(m_ShapeTag);
    object.GetTransform().SetLocalScale(glm::vec3(scale));
    auto* shape = object.GetComponent<Shape_Duel>();
    if (shape == nullptr) continue;
    shape->m_GearPack = _pack;
    shape->SetShapeLevel(_gearLevels[i]);
    if (Engine::SplineFollower* follower = shape->m_SplineFollower.Get()) {
      // m_CurrentSpeed is still 0 before the first Active, so the base speed keeps the shapes
      // moving during the countdown.
      follower->m_Speed = m_CurrentSpeed > 0.0F ? m_CurrentSpeed : m_BaseSpeed;
      follower->m_Follow = true;
      // Dividing by the count puts four shapes at 0, 0.25, 0.5 and 0.75; on a loop, position 1
      // would fall on the first shape again.
      follower->SetPath(track, static_cast<double>(i) / static_cast<double>(count));
    }
    m_DuelShapes.emplace_back(shape);
  }
}

void BaseDuelPlayer::Shoot(Engine::SplineFollower& _follower) {
  if (!m_isActive || !m_RefBullet) return;
  Shape_Duel* shape = _follower.GetObject().GetComponent<Shape_Duel>();
  if (shape == nullptr || !shape->IsLive()) return;
  glm::vec3 direction(0.0F);
  if (const Engine::SceneObject* aim = m_ShootDirection.Get()) {
    const glm::vec3 up = aim->GetTransform().GetRotation() * glm::vec3(0.0F, 1.0F, 0.0F);
    // Normalizing a vector of almost no length would give NaN, so the direction then stays zero.
    if (glm::length(up) > kDirectionEpsilon) direction = glm::normalize(up);
  }
  shape->Shoot(*m_RefBullet, direction, m_ShootForce);
}

// Sets the time left instead of adding to it, so quick taps do not pile up.
void BaseDuelPlayer::Boost() { m_CurrentSpeedDuration = BoardContext::Parameters().m_TapSpeedDuration; }

int BaseDuelPlayer::GetTotalLevel() const {
  int total = 0;
  for (const auto& ref : m_DuelShapes)
    if (const Shape_Duel* shape = ref.Get(); shape != nullptr && shape->IsLive()) total += shape->GetLevel();
  return total;
}

float BaseDuelPlayer::GetTotalIncome() const {
  float total = 0.0F;
  for (const auto& ref : m_DuelShapes)
    if (const Shape_Duel* shape = ref.Get(); shape != nullptr && shape->IsLive()) total += shape->GetBaseIncome();
  return total;
}

int BaseDuelPlayer::GetLiveShapeCount() const {
  return static_cast<int>(
      std::count_if(m_DuelShapes.begin(), m_DuelShapes.end(), [](const Engine::Ref<Shape_Duel>& _s) {
        const Shape_Duel* shape = _s.Get();
        return shape != nullptr && shape->IsLive();
      }));
}

void BaseDuelPlayer::OnUpdate() {
  if (!m_isActive) return;
  // Unscaled time keeps the speed-up's length independent of the game's time scale.
  const DuelRules::Speed step = DuelRules::SpeedStep(m_CurrentSpeedDuration, GetWorld().GetTime().UnscaledDeltaTime(),
                                                     m_BaseSpeed, BoardContext::Parameters().m_TapSpeedMultiplier);
  m_CurrentSpeedDuration = step.m_Duration;
  m_CurrentSpeed = step.m_Speed;
  // A destroyed shape leaves the list; the walk takes up after the gap.
  for (auto it = m_DuelShapes.begin(); it != m_DuelShapes.end();) {
    Shape_Duel* shape = it->Get();
    if (shape == nullptr) {
      it = m_DuelShapes.erase(it);
      continue;
    }
    if (Engine::SplineFollower* follower = shape->m_SplineFollower.Get()) follower->m_Speed = m_CurrentSpeed;
    ++it;
  }
}

}  // namespace Zarvo::Game
