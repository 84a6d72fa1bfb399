/*
 * Registers a canvas with its world's CanvasSystem while enabled, and removes it when disabled.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/canvas_system.h"

namespace Engine::UI {

void Canvas::OnEnable() { CanvasSystem::Of(GetWorld()).Add(*this); }

void Canvas::OnDisable() { CanvasSystem::Of(GetWorld()).Remove(*this); }

}  // namespace Engine::UI
