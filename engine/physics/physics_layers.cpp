/*
 * Finds layers by a linear search over 16 name slots, where an empty string marks a free one, and
 * keeps for each layer a mask of the layers it collides with. The table starts with every pair
 * colliding and stays symmetric, because SetCollision writes both sides.
 */
#include "engine/physics/physics_layers.h"

#include <string>

#include "engine/core/log.h"

namespace Engine {

namespace {
// LayerToName returns a reference, so the empty name must outlive the call.
const std::string kNoName;
bool InRange(int _layer) { return _layer >= 0 && _layer < PhysicsLayers::kCount; }
}  // namespace

PhysicsLayers::PhysicsLayers() {
  m_Names[0] = "Default";
  m_Collision.fill(LayerMask::All());
}

int PhysicsLayers::Define(std::string_view _name) {
  if (_name.empty()) {
    Log::Error("Physics layers: a layer needs a name");
    return -1;
  }
  // A known name keeps its index, so defining it again uses up no slot.
  if (const int existing = NameToLayer(_name); existing >= 0) return existing;
  for (int i = 0; i < kCount; ++i) {
    if (m_Names[static_cast<std::size_t>(i)].empty()) {
      m_Names[static_cast<std::size_t>(i)] = std::string(_name);
      return i;
    }
  }
  Log::Error("Physics layers: no free layer for '" + std::string(_name) + "' (at most 16)");
  return -1;
}

bool PhysicsLayers::Define(int _layer, std::string_view _name) {
  if (!InRange(_layer) || _name.empty()) {
    Log::Error("Physics layers: cannot name layer " + std::to_string(_layer) + " '" + std::string(_name) + "'");
    return false;
  }
  // Giving a layer the name it already has passes.
  if (const int existing = NameToLayer(_name); existing >= 0 && existing != _layer) {
    Log::Error("Physics layers: '" + std::string(_name) + "' already names layer " + std::to_string(existing));
    return false;
  }
  m_Names[static_cast<std::size_t>(_layer)] = std::string(_name);
  return true;
}

int PhysicsLayers::NameToLayer(std::string_view _name) const {
  if (_name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (m_Names[static_cast<std::size_t>(i)] == _name) return i;
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int _layer) const {
  return InRange(_layer) ? m_Names[static_cast<std::size_t>(_layer)] : kNoName;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> _names) const {
  LayerMask mask;
  for (std::string_view name : _names) {
    const int layer = NameToLayer(name);
    if (layer < 0)
      Log::Warning("Physics layers: no layer named '" + std::string(name) + "'");
    else
      mask = mask | LayerMask::Of(layer);
  }
  return mask;
}

void PhysicsLayers::SetCollision(int _layerA, int _layerB, bool _collide) {
  if (!InRange(_layerA) || !InRange(_layerB)) return;
  // Switching off the pair 1 and 2 in a new table leaves layer 1 with 0xFFFB and layer 2 with
  // 0xFFFD. For a layer paired with itself, a and b are the same entry and the second write
  // changes nothing.
  auto& a = m_Collision[static_cast<std::size_t>(_layerA)];
  auto& b = m_Collision[static_cast<std::size_t>(_layerB)];
  if (_collide) {
    a = a | LayerMask::Of(_layerB);
    b = b | LayerMask::Of(_layerA);
  } else {
    a = a & ~LayerMask::Of(_layerB);
    b = b & ~LayerMask::Of(_layerA);
  }
}

LayerMask PhysicsLayers::GetCollisionMask(int _layer) const {
  // Effective turns an index outside 0 to 15 into 0, which keeps the lookup inside the array.
  return m_Collision[static_cast<std::size_t>(Effective(_layer))];
}

}  // namespace Engine
