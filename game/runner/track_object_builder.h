#pragma once

#include <glm/glm.hpp>

#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/rounded_rect.h"
#include "game/runner/interactable.h"
#include "game/runner/nearest_point_detector.h"
#include "game/runner/runner_builder.h"

namespace Zarvo::RunnerGenerator {

// A track object of kind T on _root: a sensor box of _size, a container with a rounded plate drawn
// in the track's plane, listening to the runner's layer and tag, snapping onto the path with its
// group.
template <class T>
T& BuildTrackObject(Engine::SceneObject& _root, const glm::vec2& _size, const glm::vec4& _color) {
  auto& collider = _root.AddComponent<Engine::BoxCollider>(_size);
  collider.SetSensor(true);
  _root.AddComponent<NearestPointDetector>();
  auto& container = _root.CreateChild("Container");
  auto& plate = container.CreateChild("Plate");
  // The objects take the path's frame when snapped (y at the camera): the plate lies flat in it.
  plate.GetTransform().SetLocalEulerAngles({90.0F, 0.0F, 0.0F});
  auto& look = plate.AddComponent<Engine::RoundedRect>();
  look.m_Size = _size;
  look.m_CornerRadius = 0.15F;
  look.m_Color = _color;
  look.m_SortingOrder = 20;
  auto& object = _root.AddComponent<T>();
  object.m_Colliders.emplace_back(&collider);
  object.m_Container = Engine::Ref<Engine::SceneObject>(&container);
  const int layer = Engine::PhysicsWorld::Of(_root.GetWorld()).GetLayers().Define(kRunnerLayerName);
  object.m_InteractionLayers = Engine::LayerMask::Of(layer < 0 ? 0 : layer);
  object.m_InteractionTags = {kRunnerTag};
  return object;
}

}  // namespace Zarvo::RunnerGenerator
