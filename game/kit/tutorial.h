#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace Zarvo::UI {

// Base of the tutorial hints: an id and the object that shows the hint.
class Tutorial : public Engine::Component {
 public:
  std::string m_Id;
  Engine::Ref<Engine::SceneObject> m_TutorialObject;

  virtual void Setup() {}
  virtual void Show() {
    if (Engine::SceneObject* hint = m_TutorialObject.Get()) hint->SetActive(true);
  }
  virtual void Hide() {
    if (Engine::SceneObject* hint = m_TutorialObject.Get()) hint->SetActive(false);
  }
};

}  // namespace Zarvo::UI
