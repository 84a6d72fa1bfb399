#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_layers.h"

class b2Fixture;

namespace Engine {

class Collider;

// The static colliders that no moving body can touch, kept out of Box2D's broad phase (which would
// search for pairs each time one moves, though no contact can form) and found by queries here
// instead. One list per layer, so a query for one layer never meets the others' colliders; each
// list is sorted along the axis on which its boxes spread the most, so a query reads only the run
// of boxes that reach its own span. Sorting waits for the next query: a step moves many, a query
// reads few.
class QueryIndex {
 public:
  void Insert(Collider& _collider, int _layer, const b2AABB& _box);
  void Remove(Collider& _collider);
  void Move(Collider& _collider, const b2AABB& _box);
  void SetLayer(Collider& _collider, int _layer);
  bool Contains(const Collider& _collider) const;
  std::size_t Size() const { return m_Size; }

  // Every collider of the mask's layers whose box overlaps _box, until _visit returns false.
  // Returns false when a visit stopped it.
  template <class Visit>
  bool Query(LayerMask _mask, const b2AABB& _box, Visit&& _visit) const {
    for (std::uint32_t bits = _mask.m_Bits & m_UsedLayers; bits != 0; bits &= bits - 1) {
      const List& list = m_Lists[static_cast<std::size_t>(__builtin_ctz(bits))];
      if (!list.m_Sorted) Sort(list);
      const int axis = list.m_Axis;
      const float from = _box.lowerBound(axis) - list.m_MaxExtent;
      const float to = _box.upperBound(axis);
      for (std::size_t i = First(list, from); i < list.m_Entries.size(); ++i) {
        const Entry& entry = list.m_Entries[i];
        if (entry.m_Box.lowerBound(axis) > to) break;
        if (b2TestOverlap(entry.m_Box, _box) && !_visit(*entry.m_Fixture)) return false;
      }
    }
    return true;
  }

 private:
  struct Entry {
    b2AABB m_Box;
    b2Fixture* m_Fixture;
    Collider* m_Collider;
  };
  struct List {
    std::vector<Entry> m_Entries;
    std::vector<float> m_Lows;  // while sorted: each entry's lower bound along the axis, for the search
    int m_Axis = 0;            // 0: sorted by the boxes' lower x, 1: by their lower y
    float m_MaxExtent = 0.0F;  // the widest box along the axis: how far before a span a box may start
    bool m_Sorted = true;
  };

  static void Sort(const List& _list);
  // The first entry whose box may reach _from along the list's axis.
  static std::size_t First(const List& _list, float _from) {
    const auto it = std::lower_bound(_list.m_Lows.begin(), _list.m_Lows.end(), _from);
    return static_cast<std::size_t>(it - _list.m_Lows.begin());
  }
  static void Renumber(List& _list, std::size_t _from);

  // Sorting is the lazy half of moving, done by the first query that needs the order.
  mutable std::array<List, PhysicsLayers::kCount> m_Lists;
  std::size_t m_Size = 0;
  std::uint32_t m_UsedLayers = 0;  // a bit for each layer whose list is not empty
};

}  // namespace Engine
