#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/shapeboard/slot_column_multiplier.h"

namespace Zarvo::Game {

// The column multipliers of the shape board and their save records. Records are matched by id:
// a multiplier added to the board gets a record of its own and the others keep theirs, so no
// video-paid unlock is lost when the list changes.
class ColumnMultiplierController : public Engine::Component {
 public:
  std::vector<Engine::Ref<SlotColumnMultiplier>> m_Multipliers;

  void Setup();
  // A record for every multiplier that has none: locked; showing when it is the first, or when the
  // one that offers it is unlocked already.
  void CheckNullDatas();
  // Each multiplier takes its record's state and showing flag.
  void SetDatas();

 protected:
  void OnStart() override { Setup(); }
};

}  // namespace Zarvo::Game
