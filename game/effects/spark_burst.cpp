/*
 * Builds a child disc for each spark at start, then places, shrinks and fades them each frame from
 * one shared age. The spark list is filled in OnStart and only read afterwards; when the age
 * reaches the duration the owning object is destroyed.
 */
#include "game/effects/spark_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/disc.h"

namespace Zarvo::Game {

void SparkBurst::OnStart() {
  constexpr float kTurn = 6.28318530718F;
  for (int i = 0; i < m_Count; ++i) {
    Engine::SceneObject& object = GetObject().CreateChild("Spark");
    auto& disc = object.AddComponent<Engine::Disc>();
    disc.m_Radius = m_Radius;
    disc.m_Color = m_Color;
    disc.m_SortingOrder = m_SortingOrder;
    // The half step offsets the ring: 12 sparks sit at 15, 45, 75 degrees and so on.
    const float angle = kTurn * (static_cast<float>(i) + 0.5F) / static_cast<float>(std::max(1, m_Count));
    // Every other spark a little shorter: a ragged ring rather than a perfect one.
    m_Sparks.push_back({&disc, {std::cos(angle), std::sin(angle)}, i % 2 == 0 ? 1.0F : 0.7F});
  }
}

void SparkBurst::OnUpdate() {
  m_Age += GetWorld().GetTime().DeltaTime();
  const float t = std::clamp(m_Age / std::max(0.01F, m_Duration), 0.0F, 1.0F);
  const float out = 1.0F - (1.0F - t) * (1.0F - t);  // fast, then slowing
  for (const Spark& spark : m_Sparks) {
    Engine::Disc* disc = spark.m_Disc.Get();
    if (disc == nullptr) continue;
    // With the default distances a long spark ends at 1.2 and a short one at 0.45 + 0.75 * 0.7 =
    // 0.975.
    const float reach = m_StartDistance + (m_Distance - m_StartDistance) * spark.m_Reach * out;
    disc->GetObject().GetTransform().SetLocalPosition({spark.m_Direction * reach, -0.1F});
    disc->m_Radius = m_Radius * (1.0F - 0.6F * t);
    disc->m_Color.a = m_Color.a * (1.0F - t);
  }
  if (t >= 1.0F) GetObject().Destroy();
}

}  // namespace Zarvo::Game
