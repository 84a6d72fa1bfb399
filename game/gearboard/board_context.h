#pragma once

#include <string>

#include "engine/core/object.h"

namespace Engine {
class FeedbackSequence;
}
namespace Zarvo::Data {
class PlayerData;
}
namespace Zarvo::Data::Remote {
struct Parameters;
}

namespace Zarvo::Game {

// What the board asks of the rest of the game, in one place: the remote parameters, the save data,
// upgrade values, whether the game is being played, and playing an optional feedback.
class BoardContext {
 public:
  // The remote parameters, or the defaults of a new record when the asset is missing.
  static const Data::Remote::Parameters& Parameters();
  static Data::PlayerData* Save();
  // The current value of an upgrade property; 0 without the upgrades or the property.
  static float UpgradeValue(const std::string& _propertyId);
  // UpgradeValue("Income"), for readers that ask every frame: the property is found again only
  // after the upgrade ladders change.
  static float IncomeUpgradeValue();
  // The steps bought of an upgrade property (its saved step); 0 without the upgrades or the property.
  static int UpgradeSteps(const std::string& _propertyId);
  // The game manager is in its Playing state.
  static bool IsPlaying();
  static bool IsTutorialCompleted();
};

}  // namespace Zarvo::Game
