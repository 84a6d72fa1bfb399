#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/trigger_listener.h"

namespace Zarvo::RunnerGenerator {

class Runner;

// A track object the runner passes through. An object entering its trigger counts when its layer
// and tag are listed (and, since the track is flat, when it is not above m_MaxHeight); then the
// feedback plays, the object may remove itself, and the kind does its own work.
class Interactable : public Engine::Component, public Engine::TriggerListener {
 public:
  std::vector<Engine::Ref<Engine::Collider>> m_Colliders;
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Engine::FeedbackSequence> m_InteractionFeedback;
  Engine::Ref<Engine::FeedbackSequence> m_IdleFeedback;
  Engine::LayerMask m_InteractionLayers = Engine::LayerMask::All();
  std::vector<std::string> m_InteractionTags;
  bool m_DestroyOnInteraction = false;
  float m_DestroyDelay = 0.0F;
  // How high above the track something may be and still touch this object (a jump clears it).
  float m_MaxHeight = std::numeric_limits<float>::infinity();
  // Told of every valid interaction, after the object's own work (a level's rules listen here).
  std::function<void(Interactable&, Engine::Collider&)> m_OnInteracted;

  void OnTriggerEnter(Engine::Collider& _other) override;
  virtual void OnInteraction(Engine::Collider& _collider);
  virtual bool IsValidInteraction(Engine::Collider& _collider);
  virtual void DestroyObj();
  virtual void ToggleColliders(bool _value);

  // The runner on the collider's object or the nearest among its ancestors.
  static Runner* FindRunner(const Engine::Collider& _collider);

 private:
  Engine::Routine RemoveAfterDelay();
};

}  // namespace Zarvo::RunnerGenerator
