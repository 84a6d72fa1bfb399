#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Zarvo::Game {

class BaseGridSlot;
class Gear;
class GearTemplate;
class Income;

// Makes gears: the object tree of a template's copy, and a copy made at a slot.
class GearBuilder {
 public:
  // Fills a template's new copy: Gear, body collider, direction and rotate nodes, ball, level text
  // and income popup.
  static void Build(Engine::SceneObject& _root, const GearTemplate& _template);
  // A copy only to be looked at (the duel's armies): the wheel in the template's colour with its
  // level written on it; no gear, collider or ball. Answers the part that turns.
  static Engine::SceneObject& BuildDisplay(Engine::SceneObject& _root, const GearTemplate& _template);
  // A copy of the template at the world position of the slot's placement container, below the
  // slot; not yet placed.
  // The "+coins" popup of a piece that earns: a hidden text at _localPosition above _root that rises
  // and goes when the Income on _root credits.
  static Income& BuildIncomePopup(Engine::SceneObject& _root, const glm::vec3& _localPosition, float _fontSize);
  static Gear* Spawn(const GearTemplate& _template, BaseGridSlot& _slot);
};

}  // namespace Zarvo::Game
