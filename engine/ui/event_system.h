#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/service.h"

union SDL_Event;

namespace Engine {
class World;
}

namespace Engine::UI {

class InputField;
class Selectable;

// Brings the finger to the interface. It listens to the gesture input (so the window's mouse and
// touches, input scripts and tests all reach the controls the same way) and gives the gestures its
// hit test for their "over the interface" flag. A press goes to the control under the finger; its
// release goes to the same control and is a click when the finger is still over it. Typed text
// goes to the focused input field.
class EventSystem final : public Service {
 public:
  static EventSystem& Of(World& _world);
  explicit EventSystem(World& _world);

  // Whether a canvas pixel (top-left origin) is over an interface graphic.
  bool IsOverInterface(const glm::vec2& _canvasPoint);
  // The interactable control under a canvas pixel, or null.
  Selectable* ControlAt(const glm::vec2& _canvasPoint);

  // Pointer input in canvas pixels, for the gesture signals (and tests).
  void PointerDown(int _finger, const glm::vec2& _canvasPoint);
  void PointerMove(int _finger, const glm::vec2& _canvasPoint);
  // A cancelled release (the window lost its focus) lets the control go without a click.
  void PointerUp(int _finger, const glm::vec2& _canvasPoint, bool _cancelled = false);

  // Text and editing keys for the focused field; true when the event was taken.
  bool HandleSdlEvent(const SDL_Event& _event);
  void SetFocus(InputField* _field);
  InputField* GetFocus() const;
  // Told of the field's name and whole text after typing changed it (a recorder).
  using TypedObserver = std::function<void(const std::string& _field, const std::string& _text)>;
  void SetTypedObserver(TypedObserver _observer) { m_TypedObserver = std::move(_observer); }

 private:
  struct Press {
    int m_Finger = 0;
    Ref<Selectable> m_Control;
  };

  glm::vec2 ScreenToCanvas(const glm::vec2& _screen) const;

  World* m_World;
  std::vector<Press> m_Presses;
  Ref<InputField> m_Focus;
  TypedObserver m_TypedObserver;
};

}  // namespace Engine::UI
