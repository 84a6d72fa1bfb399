#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/layer_mask.h"

namespace Engine {

// The names of the physics layers and which layers collide with which. Layer 0 is "Default"; an
// object on a layer of 16 or above counts as layer 0 for physics.
class PhysicsLayers {
 public:
  static constexpr int kCount = 16;

  PhysicsLayers();

  // The index of the named layer, giving it the first free index if it is new; -1 (and an error
  // line) for an empty name or when all layers are taken.
  int Define(std::string_view _name);
  // Names a given index; false (and an error line) for a bad index, an empty name, or a name
  // already used by another index.
  bool Define(int _layer, std::string_view _name);

  // -1 when no layer has that name.
  int NameToLayer(std::string_view _name) const;
  // Empty for an unnamed or out-of-range layer.
  const std::string& LayerToName(int _layer) const;
  // The layers of the given names; an unknown name adds nothing and logs a warning.
  LayerMask GetMask(std::initializer_list<std::string_view> _names) const;

  // Contacts and sensor events between bodies of two layers; all pairs collide at first.
  void SetCollision(int _layerA, int _layerB, bool _collide);
  LayerMask GetCollisionMask(int _layer) const;

  static int Effective(int _objectLayer) { return _objectLayer >= 0 && _objectLayer < kCount ? _objectLayer : 0; }

 private:
  std::array<std::string, kCount> m_Names;
  std::array<LayerMask, kCount> m_Collision;
};

}  // namespace Engine
