#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/scene_object.h"

namespace Zarvo::UI {

// How a gear is shown inside the interface: a disc of the gear's colour inside a turning ring of
// teeth, with its level on it. One look for every button and popup that shows a gear.
struct GearBadge {
  struct Options {
    float m_Fill = 0.85F;        // share of the container's shorter side
    bool m_LevelText = true;     // the gear's level on the disc
    bool m_FirstOnly = false;    // replace only the container's first child, not all of them
    std::string m_NameSuffix;    // appended to the badge's name ("Preview")
    float m_TurnSpeed = 100.0F;  // degrees per second of game time; 0 keeps it still
  };

  // Replaces the container's previous preview by a badge of _gear; nothing (and nothing removed)
  // for a null gear. Returns the badge. A template is anything with the colour of its data and a
  // level: the gear board's and the shape board's, which sit above this kit.
  template <class Template>
  static Engine::SceneObject* Make(Engine::SceneObject& _container, const Template* _gear, const Options& _options) {
    if (_gear == nullptr) return nullptr;
    return Build(_container, _gear->GetData().m_Color, _gear->GetLevel(), true, _options);
  }
  template <class Template>
  static Engine::SceneObject* Make(Engine::SceneObject& _container, const Template* _gear) {
    return Make(_container, _gear, Options{});
  }
  // The same look for a shape of the shape board: a disc of its colour with its level.
  template <class Template>
  static Engine::SceneObject* MakeShape(Engine::SceneObject& _container, const Template* _shape,
                                        const Options& _options) {
    if (_shape == nullptr) return nullptr;
    return Build(_container, _shape->GetData().m_Color, _shape->GetLevel(), false, _options);
  }
  // Removes every child of the container (only the first with _firstOnly).
  static void Clear(Engine::SceneObject& _container, bool _firstOnly = false);

 private:
  static Engine::SceneObject* Build(Engine::SceneObject& _container, const glm::vec4& _color, int _level, bool _teeth,
                                    const Options& _options);
};

}  // namespace Zarvo::UI
