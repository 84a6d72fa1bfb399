/*
 * Suggests the known name closest to a mistyped one. NearestName scores each candidate with
 * Distance and gives up when even the best is too far off; DidYouMean turns the result into a
 * message suffix, or an empty string when there is none.
 */
#include "engine/core/nearest_name.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// Optimal string alignment distance, letters compared without case.
std::size_t Distance(std::string_view _a, std::string_view _b) {
  const auto lower = [](char _c) { return (_c >= 'A' && _c <= 'Z') ? static_cast<char>(_c - 'A' + 'a') : _c; };
  const std::size_t n = _a.size();
  const std::size_t m = _b.size();
  // Cell (i, j) holds the cost of turning the first i characters of _a into the first j of _b; row
  // and column 0 are pure insertions and deletions.
  std::vector<std::size_t> d((n + 1) * (m + 1));
  const auto at = [&](std::size_t _i, std::size_t _j) -> std::size_t& { return d[_i * (m + 1) + _j]; };
  for (std::size_t i = 0; i <= n; ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = lower(_a[i - 1]) == lower(_b[j - 1]) ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // Two swapped neighbours count as one edit: "tpye" to "type" costs 1 rather than 2.
      if (i > 1 && j > 1 && lower(_a[i - 1]) == lower(_b[j - 2]) && lower(_a[i - 2]) == lower(_b[j - 1]))
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  return at(n, m);
}

}  // namespace

std::string NearestName(std::string_view _given, std::span<const std::string_view> _known) {
  std::string_view best;
  std::size_t bestDistance = 0;
  for (const std::string_view name : _known) {
    const std::size_t distance = Distance(_given, name);
    // Strictly less, so the earlier name wins a tie.
    if (best.empty() || distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  // The m_ prefix every field shares says nothing about which one was meant.
  const std::size_t letters = _given.starts_with("m_") ? _given.size() - 2 : _given.size();
  // Two edits are always allowed, and long names get a third of their letters: m_Duration has 8,
  // so 2; 12 letters allow 4.
  if (best.empty() || bestDistance > std::max<std::size_t>(2, letters / 3)) return {};
  return std::string(best);
}

std::string DidYouMean(std::string_view _given, std::span<const std::string_view> _known) {
  const std::string nearest = NearestName(_given, _known);
  return nearest.empty() ? std::string() : "; did you mean " + nearest + "?";
}

}  // namespace Engine
