#pragma once

#include "engine/core/component.h"
#include "engine/render/color_adjustments.h"

namespace Engine {

class SceneObject;
class World;

// A post-processing volume: while it is active and enabled, its colour adjustments apply to what
// the cameras draw. The volume enabled last wins.
class PostProcessVolume final : public Component {
 public:
  ColorAdjustments m_ColorAdjustments;

  // The adjustments in force in the world, or null when no enabled volume has active ones.
  static const ColorAdjustments* Current(World& _world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// On a camera's object: whether that camera draws with the post-processing (default yes).
class CameraPostProcessing final : public Component {
 public:
  bool m_RenderPostProcessing = true;

  static bool Renders(const SceneObject* _cameraObject);
};

}  // namespace Engine
