#pragma once

namespace Zarvo::Data {

// Registers the remote configuration and the content databases under the names their files give
// in "type" (the save data registers in RegisterAssetTypes).
void RegisterConfigurationAssetTypes();

}  // namespace Zarvo::Data
