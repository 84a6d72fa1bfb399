#pragma once

namespace Zarvo::UI {

// Registers UISettings, HapticSettings, RankLadderSettings and ChanceMeterSettings under their
// class names.
void RegisterAssetTypes();

}  // namespace Zarvo::UI
