#pragma once

namespace Zarvo::UI {

// Registers UISettings, HapticSettings, RankLadderSettings, ChanceMeterSettings and TutorialSteps
// under their class names.
void RegisterAssetTypes();

}  // namespace Zarvo::UI
