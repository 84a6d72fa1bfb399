/*
 * A small value type for sets of layers 0 to 15.
 */
#pragma once

#include <cstdint>

namespace Engine {

// A set of physics layers, one bit per layer index.
struct LayerMask {
  std::uint32_t m_Bits = 0;

  static constexpr LayerMask None() { return {0U}; }
  static constexpr LayerMask All() { return {0xFFFFU}; }
  static constexpr LayerMask Of(int _layer) {
    // Layer 3 gives 0x8; an index outside 0 to 15 gives the empty set, so Contains is false for
    // it.
    return {_layer >= 0 && _layer < 16 ? (1U << static_cast<unsigned>(_layer)) : 0U};
  }

  constexpr bool Contains(int _layer) const { return (m_Bits & Of(_layer).m_Bits) != 0; }
  constexpr bool IsEmpty() const { return m_Bits == 0; }
  constexpr LayerMask operator|(LayerMask _other) const { return {m_Bits | _other.m_Bits}; }
  constexpr LayerMask operator&(LayerMask _other) const { return {m_Bits & _other.m_Bits}; }
  // Cut to 16 bits: the complement of layer 0 is 0xFFFE, not 0xFFFFFFFE.
  constexpr LayerMask operator~() const { return {~m_Bits & All().m_Bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
