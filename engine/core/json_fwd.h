#pragma once

// The JSON type by name only: enough for headers that pass documents by reference, without the
// cost of the whole JSON library in every file that includes them.
#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Objects keep their keys in insertion order, so written files list fields as declared.
using Json = nlohmann::ordered_json;

}  // namespace Engine
