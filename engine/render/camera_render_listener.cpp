/*
 * Calls the listeners on a camera's object before and after its render. Both notifications take a
 * fresh snapshot of the enabled listeners and then walk it, so changes to the component list
 * cannot disturb the loop.
 */
#include "engine/render/camera_render_listener.h"

#include <vector>

#include "engine/core/scene_object.h"

namespace Engine {

namespace {
// Enabled listeners of the object, collected first: a listener may add or remove components.
std::vector<Ref<Component>> Listeners(const SceneObject& _camera) {
  std::vector<Ref<Component>> out;
  for (const auto& c : _camera.GetAllComponents())
    if (c->IsActiveAndEnabled() && dynamic_cast<CameraRenderListener*>(c.get()) != nullptr) out.emplace_back(c.get());
  return out;
}
}  // namespace

void CameraRenderListener::NotifyBeforeRender(SceneObject& _camera) {
  // The cast of a null pointer is null, so a reference that no longer resolves is skipped. Enabled
  // state is tested only when the snapshot is taken.
  for (const auto& ref : Listeners(_camera))
    if (auto* listener = dynamic_cast<CameraRenderListener*>(ref.Get())) listener->OnBeforeCameraRender();
}

void CameraRenderListener::NotifyAfterRender(SceneObject& _camera) {
  for (const auto& ref : Listeners(_camera))
    if (auto* listener = dynamic_cast<CameraRenderListener*>(ref.Get())) listener->OnAfterCameraRender();
}

}  // namespace Engine
