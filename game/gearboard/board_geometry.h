#pragma once

namespace Zarvo::Game {

// The measures that make the contact rays work. Slots sit kSlotSpace apart. A ball rides the
// spinning part kBallOffset from the centre, on the side the gear faces, so a resting gear's ball
// points at its feeder. When a turning neighbour's ball passes (centre gap
// kSlotSpace - 2 * kBallOffset = 0.25, outside both balls so no ray starts inside one), its
// straight ray reaches kBallOffset + kRayDistance = 0.7 from its centre while the resting ball's
// near edge lies at kSlotSpace - kBallOffset - kBallRadius = 0.57: a hit, with its slanted rays
// widening the window to about 50 degrees of the sweep. Any ball that does not point at a gear lies
// at least 1.35 from its centre, beyond the 0.88 its rays reach.
struct BoardGeometry {
  static constexpr float kSlotSpace = 1.25F;
  static constexpr float kBallOffset = 0.5F;
  static constexpr float kBallRadius = 0.18F;
  static constexpr float kRayDistance = 0.2F;
  // Behind the gear's own plane, so that a pick or drop over the gear finds its body first.
  static constexpr float kBallDepth = 0.01F;
  static constexpr float kGearRadius = 0.55F;
  static constexpr float kGearBodyRadius = 0.45F;
  // Slots lie a little behind their gears, so that the drop ray meets a gear before its slot.
  static constexpr float kSlotDepth = 0.1F;
  static constexpr float kSlotSize = 1.15F;
};

}  // namespace Zarvo::Game
