#pragma once

#include "engine/core/component.h"

namespace Engine::UI {

// A clip rectangle: below the object (which has a RectTransform), interface pieces wholly outside
// its rectangle are neither drawn nor hit. Pieces partly inside are drawn whole.
class RectMask final : public Component {};

}  // namespace Engine::UI
