#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

class CameraTargetGroup;

// Where a camera stands and how much it shows.
struct CameraState {
  glm::vec3 m_Position{0.0F, 0.0F, -10.0F};
  float m_OrthographicSize = 5.0F;
};

// A camera placement that competes for the world camera: the enabled one of highest priority is
// live (the most recently enabled among equals). Without a target group it stands at its own
// object's position with its own lens; with one, it centres on the group and sizes the view so that
// the group fills the framing share of the screen.
class VirtualCamera final : public Component {
 public:
  int GetPriority() const { return m_Priority; }
  void SetPriority(int _priority) { m_Priority = _priority; }
  float GetOrthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float _size) { m_OrthographicSize = _size; }

  CameraTargetGroup* GetTargetGroup() const;
  void SetTargetGroup(CameraTargetGroup* _group);
  // The share of the screen (0 to 1, on the tighter axis) that the target group fills.
  float GetGroupFramingSize() const { return m_GroupFramingSize; }
  void SetGroupFramingSize(float _share);
  void SetOrthographicSizeLimits(float _min, float _max);

  // The placement for a screen of the given aspect (width over height).
  CameraState ComputeState(float _aspect) const;
  std::uint64_t GetActivationOrder() const { return m_ActivationOrder; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraSystem;

  int m_Priority = 0;
  float m_OrthographicSize = 5.0F;
  Ref<CameraTargetGroup> m_TargetGroup;
  float m_GroupFramingSize = 0.8F;
  float m_MinOrthographicSize = 0.1F;
  float m_MaxOrthographicSize = 1000.0F;
  std::uint64_t m_ActivationOrder = 0;
};

}  // namespace Engine
