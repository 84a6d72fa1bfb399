#include "engine/physics/query_index.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"

namespace Engine {

namespace {
// A box that is not a number anywhere (a collider of an object at NaN) overlaps nothing, as the
// shape tests would say, and keeps the sort's order strict.
b2AABB Sane(const b2AABB& _box) {
  if (_box.IsValid()) return _box;
  b2AABB nowhere;
  nowhere.lowerBound.Set(b2_maxFloat, b2_maxFloat);
  nowhere.upperBound = nowhere.lowerBound;
  return nowhere;
}
}  // namespace

void QueryIndex::Insert(Collider& _collider, int _layer, const b2AABB& _box) {
  if (Contains(_collider)) Remove(_collider);
  List& list = m_Lists[static_cast<std::size_t>(PhysicsLayers::Effective(_layer))];
  _collider.m_IndexLayer = PhysicsLayers::Effective(_layer);
  _collider.m_IndexSlot = list.m_Entries.size();
  list.m_Entries.push_back({Sane(_box), _collider.m_Fixture, &_collider});
  list.m_Sorted = false;
  m_UsedLayers |= LayerMask::Of(_collider.m_IndexLayer).m_Bits;
  ++m_Size;
}

void QueryIndex::Remove(Collider& _collider) {
  if (!Contains(_collider)) return;
  List& list = m_Lists[static_cast<std::size_t>(_collider.m_IndexLayer)];
  const std::size_t slot = _collider.m_IndexSlot;
  // Erasing keeps the order, so a list that was sorted stays sorted.
  list.m_Entries.erase(list.m_Entries.begin() + static_cast<std::ptrdiff_t>(slot));
  if (list.m_Sorted) list.m_Lows.erase(list.m_Lows.begin() + static_cast<std::ptrdiff_t>(slot));
  Renumber(list, slot);
  if (list.m_Entries.empty()) m_UsedLayers &= ~LayerMask::Of(_collider.m_IndexLayer).m_Bits;
  _collider.m_IndexLayer = -1;
  --m_Size;
}

void QueryIndex::Move(Collider& _collider, const b2AABB& _box) {
  if (!Contains(_collider)) return;
  List& list = m_Lists[static_cast<std::size_t>(_collider.m_IndexLayer)];
  Entry& entry = list.m_Entries[_collider.m_IndexSlot];
  entry.m_Box = Sane(_box);
  entry.m_Fixture = _collider.m_Fixture;
  list.m_Sorted = false;
}

void QueryIndex::SetLayer(Collider& _collider, int _layer) {
  if (!Contains(_collider) || _collider.m_IndexLayer == PhysicsLayers::Effective(_layer)) return;
  const b2AABB box = m_Lists[static_cast<std::size_t>(_collider.m_IndexLayer)].m_Entries[_collider.m_IndexSlot].m_Box;
  Remove(_collider);
  Insert(_collider, _layer, box);
}

bool QueryIndex::Contains(const Collider& _collider) const {
  if (_collider.m_IndexLayer < 0) return false;
  const List& list = m_Lists[static_cast<std::size_t>(_collider.m_IndexLayer)];
  return _collider.m_IndexSlot < list.m_Entries.size() &&
         list.m_Entries[_collider.m_IndexSlot].m_Collider == &_collider;
}

void QueryIndex::Renumber(List& _list, std::size_t _from) {
  for (std::size_t i = _from; i < _list.m_Entries.size(); ++i) _list.m_Entries[i].m_Collider->m_IndexSlot = i;
}

void QueryIndex::Sort(const List& _constList) {
  List& list = const_cast<List&>(_constList);  // NOLINT(cppcoreguidelines-pro-type-const-cast): the lazy order
  auto& entries = list.m_Entries;
  // The axis on which the boxes' centres spread the most: a board taller than wide sorts by y.
  b2Vec2 low(entries.front().m_Box.GetCenter());
  b2Vec2 high = low;
  for (const Entry& e : entries) {
    low = b2Min(low, e.m_Box.GetCenter());
    high = b2Max(high, e.m_Box.GetCenter());
  }
  const int axis = (high.y - low.y) > (high.x - low.x) ? 1 : 0;
  auto before = [axis](const Entry& _a, const Entry& _b) {
    return _a.m_Box.lowerBound(axis) < _b.m_Box.lowerBound(axis);
  };
  if (axis != list.m_Axis) {
    list.m_Axis = axis;
    std::sort(entries.begin(), entries.end(), before);
  } else {
    // Boxes move a little each step, so the old order is nearly right: an insertion sort is linear.
    for (std::size_t i = 1; i < entries.size(); ++i) {
      if (!before(entries[i], entries[i - 1])) continue;
      const Entry moving = entries[i];
      std::size_t j = i;
      for (; j > 0 && before(moving, entries[j - 1]); --j) entries[j] = entries[j - 1];
      entries[j] = moving;
    }
  }
  float extent = 0.0F;
  list.m_Lows.clear();
  for (const Entry& e : entries) {
    extent = std::max(extent, e.m_Box.upperBound(axis) - e.m_Box.lowerBound(axis));
    list.m_Lows.push_back(e.m_Box.lowerBound(axis));
  }
  list.m_MaxExtent = extent;
  Renumber(list, 0);
  list.m_Sorted = true;
}

}  // namespace Engine
