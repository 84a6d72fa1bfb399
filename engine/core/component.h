#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

// Behaviour attached to a scene object. The engine calls the hooks; a per-frame hook that a class
// does not override is called once, noticed, and never called again.
class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject& GetObject() const { return *m_Owner; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const std::string& GetName() const;

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool _enabled);
  bool IsActiveAndEnabled() const { return m_HookedEnable; }

  // Runs the routine at once up to its first wait; it stops when this component is destroyed.
  RoutineHandle StartRoutine(Routine _routine);
  void StopRoutine(RoutineHandle _handle);
  void StopAllRoutines();

  // Marks the owning object for destruction at the end of the frame.
  void DestroyObject();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() { m_UnusedHooks |= kHookUpdate; }
  virtual void OnFixedUpdate() { m_UnusedHooks |= kHookFixedUpdate; }
  virtual void OnLateUpdate() { m_UnusedHooks |= kHookLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class FrameList;

  static constexpr std::uint8_t kHookUpdate = 1;
  static constexpr std::uint8_t kHookFixedUpdate = 2;
  static constexpr std::uint8_t kHookLateUpdate = 4;

  SceneObject* m_Owner = nullptr;  // set by AddComponent; the owner outlives its components
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Started = false;
  bool m_HookedEnable = false;  // OnEnable ran and OnDisable has not
  bool m_PendingStart = false;
  bool m_Destroyed = false;
  std::uint8_t m_UnusedHooks = 0;
  std::int32_t m_ListIndex[3] = {-1, -1, -1};
};

}  // namespace Engine
