#pragma once

namespace Zarvo::Core {

// Registers the framework's asset types under the names their files give in "type".
void RegisterAssetTypes();

}  // namespace Zarvo::Core
