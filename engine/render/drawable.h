#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine {

// Base of every shape drawn in the world (see drawables.h). Plain data: the renderer reads it,
// nothing here needs a window, so boards build and test headless.
class Drawable : public Component {
 public:
  enum class Kind : std::uint8_t { GearWheel, Disc, Ring, RoundedRect, Line, Trail, WorldText };

  explicit Drawable(Kind _kind) : m_Kind(_kind), m_Sequence(s_NextSequence++) {}

  glm::vec4 m_Color{1.0F};          // material colour, straight alpha, channels 0..1
  glm::vec4 m_EmissionColor{0.0F};  // added after lighting and fog (a glow); alpha unused
  int m_SortingOrder = 0;           // drawn after (over) lower orders; ties by depth, see drawables.h

  Kind GetKind() const { return m_Kind; }
  // Position of this drawable in the world's draw list while it is enabled; -1 otherwise.
  std::int32_t GetListIndex() const { return m_ListIndex; }
  // Creation order: the last tie-break of the draw order.
  std::uint64_t GetSequence() const { return m_Sequence; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class DrawList;

  static inline std::uint64_t s_NextSequence = 0;

  Kind m_Kind;
  std::uint64_t m_Sequence;
  std::int32_t m_ListIndex = -1;
};

}  // namespace Engine
