#pragma once

namespace Zarvo::Game {

class BaseGridSlot;

// The feedback sequences of a board slot: a placement settles (the gear lands a little large and
// shrinks into place); a merge pops (a scale punch, a burst of sparks in the new gear's colour, the
// merge sound).
class BoardFeedbackBuilder {
 public:
  static void BuildSlotFeedbacks(BaseGridSlot& _slot);
};

}  // namespace Zarvo::Game
