#pragma once

#include <string>

#include "game/core/singleton_component.h"

namespace Zarvo::Managers {

// Announces tutorial hints; the tutorial objects listen.
class TutorialManager : public Core::Utilities::SingletonComponent<TutorialManager> {
 public:
  static void ShowTutorial(const std::string& _id);
  static void HideTutorial(const std::string& _id);
};

}  // namespace Zarvo::Managers
