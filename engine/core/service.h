#pragma once

namespace Engine {

class World;

// An engine module stepped by the world at fixed points of the frame (physics, tweens, input,
// rendering). Services are owned by the world and live as long as it does.
class Service {
 public:
  virtual ~Service() = default;
  virtual void OnPhysicsStep(World& /*_world*/) {}
  virtual void OnInput(World& /*_world*/) {}
  virtual void OnAfterUpdate(World& /*_world*/) {}
  virtual void OnRender(World& /*_world*/) {}
  virtual void OnEndOfFrame(World& /*_world*/) {}
  // An object is about to be freed (its handle is already empty).
  virtual void OnObjectDestroyed(World& /*_world*/) {}
};

}  // namespace Engine
