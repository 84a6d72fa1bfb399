#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace Zarvo::Game {

// A blinking dot: its alpha follows sin(speed x real time); the negative half shows nothing.
class RecPanel : public Engine::Component {
 public:
  float m_AnimSpeed = 4.0F;
  Engine::Ref<Engine::UI::Graphic> m_Dot;

  static float Alpha(float _animSpeed, double _realTime);

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
