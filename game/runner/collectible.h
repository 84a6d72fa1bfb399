#pragma once

#include "game/runner/interactable.h"

namespace Zarvo::RunnerGenerator {

// Picked up as the runner passes (what it is worth is the level's business).
class Collectible : public Interactable {};

// Stands in the runner's way (what touching it costs is the level's business).
class Obstacle : public Interactable {};

}  // namespace Zarvo::RunnerGenerator
