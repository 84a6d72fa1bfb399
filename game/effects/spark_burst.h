#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Disc;
}

namespace Zarvo::Game {

// Sparks that fly out of their object's point, shrink and fade, then the object goes: the pop of a
// merge. The directions are evenly spread (no random draw: runs stay repeatable).
class SparkBurst : public Engine::Component {
 public:
  glm::vec4 m_Color{1.0F};
  int m_Count = 12;
  float m_StartDistance = 0.45F;  // sparks leave from the rim of a gear, not from under its number
  float m_Distance = 1.2F;        // and fly this far out
  float m_Duration = 0.45F;  // seconds of game time
  float m_Radius = 0.1F;
  int m_SortingOrder = 45;

  float GetAge() const { return m_Age; }
  std::size_t GetSparkCount() const { return m_Sparks.size(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Spark {
    Engine::Ref<Engine::Disc> m_Disc;
    glm::vec2 m_Direction{0.0F};
    float m_Reach = 1.0F;
  };
  std::vector<Spark> m_Sparks;
  float m_Age = 0.0F;
};

}  // namespace Zarvo::Game
