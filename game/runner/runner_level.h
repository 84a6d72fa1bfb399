#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/event_payload.h"
#include "game/runner/interactable.h"
#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

// The rules of a runner level: the finish line wins it, an obstacle loses it, collectibles count.
// The level loop's end screens take over from the game state it writes.
class RunnerLevel : public Engine::Component {
 public:
  Engine::Ref<Runner> m_Runner;
  int m_Collected = 0;
  // In-level coins a collectible pays while the level is played: the end screens count them in.
  int m_CoinsPerCollectible = 10;

  // Hooks a track object's interactions to the rules of its kind.
  void Watch(Interactable& _object);
  void Finish(bool _won);
  void Collect();
  // An obstacle ends the level, except for a moment after a revive: the runner comes back where
  // it hit and would hit again at once.
  void HitObstacle();
  bool InGrace() const;

  float m_ReviveGrace = 1.5F;  // game seconds

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;  // the camera follows the runner

 public:
  Engine::Ref<Engine::SceneObject> m_Camera;
  float m_CameraLead = 3.0F;  // how far ahead of the runner the camera looks

 private:
  // Play starting again (a revive after a wall) lets the level end once more.
  void OnPlayStart(const Managers::EventPayload& _payload);

  bool m_Ended = false;
  bool m_Won = false;
  double m_GraceUntil = -1.0;
  bool m_Listening = false;
};

// The end of the track.
class FinishLine : public Interactable {};

}  // namespace Zarvo::RunnerGenerator
