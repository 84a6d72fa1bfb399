/*
 * Answers a component's queries through its owner and hands changes of enabled state and routines
 * to the world, so m_Owner must be set first.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

Transform& Component::GetTransform() const { return m_Owner->GetTransform(); }
World& Component::GetWorld() const { return m_Owner->GetWorld(); }
const std::string& Component::GetName() const { return m_Owner->GetName(); }

void Component::SetEnabled(bool _enabled) {
  if (m_Enabled == _enabled || m_Destroyed) return;
  // Set before the world is told, so a nested call with the same value returns at once.
  m_Enabled = _enabled;
  if (_enabled)
    GetWorld().ActivateComponent(*this);
  else
    GetWorld().DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine _routine) {
  if (!IsAlive() || m_Destroyed) {
    Log::Error("A routine cannot start on the destroyed object \"" + GetName() + "\"");
    return {};
  }
  // The routine starts under this component's handle, the same key that StopAllRoutines passes.
  return GetWorld().GetRoutines().Start(std::move(_routine), GetHandle());
}

void Component::StopRoutine(RoutineHandle _handle) { GetWorld().GetRoutines().Stop(_handle); }

void Component::StopAllRoutines() { GetWorld().GetRoutines().StopAllFor(GetHandle()); }

void Component::DestroyObject() { m_Owner->Destroy(); }

}  // namespace Engine
