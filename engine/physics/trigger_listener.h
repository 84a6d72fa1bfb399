#pragma once

namespace Engine {

class Collider;

// Implemented by components that want to hear of sensor contacts on their object. Delivered at
// the end of the physics step to the enabled components of both objects whenever either collider
// is a sensor and at least one of the two has a dynamic rigid body. Every enter is matched by one
// exit, also when a collider is disabled or destroyed while touching.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

  virtual void OnTriggerEnter(Collider& /*_other*/) {}
  // _other is null when that collider has been destroyed since the contact ended.
  virtual void OnTriggerExit(Collider* /*_other*/) {}
};

}  // namespace Engine
