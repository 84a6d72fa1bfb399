#pragma once

namespace Zarvo::UI {

// Registers UISettings and HapticSettings under their class names.
void RegisterAssetTypes();

}  // namespace Zarvo::UI
