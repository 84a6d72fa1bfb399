#pragma once

namespace Zarvo::UI {

// Registers UISettings, HapticSettings and TutorialSteps under their class names.
void RegisterAssetTypes();

}  // namespace Zarvo::UI
