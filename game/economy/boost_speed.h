#pragma once

#include "engine/core/routine.h"
#include "engine/render/color_adjustments.h"
#include "game/economy/duration_boost.h"

namespace Zarvo::UI {

// The game runs faster while it lasts (the tap controller's booster speed), with a rainbow of hue
// shifts over the board when the remote parameters ask for it.
class Boost_Speed : public DurationBoost {
 public:
  // The colour adjustments of the game's post-processing volume, found when the effect starts.
  Engine::ColorAdjustments* m_ColorAdjustments = nullptr;
  Engine::RoutineHandle m_RainbowRoutine;

  void BoostActive() override;
  void BoostDeActive() override;
  std::string PopUpText() const override;
  void RainbowEffectStart();
  void RainbowEffectStop();

  // The hue shift at a moment of real time: 150 × sin(seconds).
  static float RainbowHue(double _realSeconds);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine Rainbow();

  // What the rainbow replaced, put back when it stops.
  struct Saved {
    bool m_Active = false;
    float m_HueShift = 0.0F;
    bool m_InterfacePostProcessing = true;
  };
  Saved m_Saved;
  bool m_RainbowOn = false;
};

}  // namespace Zarvo::UI
