#pragma once

namespace Zarvo::Data {

// Registers every asset type of the data folder under the name its files give in "type": the
// save data here, then the remote configuration and content databases.
void RegisterAssetTypes();

}  // namespace Zarvo::Data
