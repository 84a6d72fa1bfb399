#pragma once

namespace Zarvo::Data {

// Registers the data assets (save data, remote configuration, content databases) under the names
// their files give in "type".
void RegisterAssetTypes();

}  // namespace Zarvo::Data
