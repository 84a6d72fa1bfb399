/*
 * Remembers which control each finger pressed and which field has the focus, and turns gesture
 * signals and SDL events into calls on them. PointerDown finds the control through the canvas
 * system's hit test and stores it in m_Presses. Moves and the release then look it up by finger
 * index, wherever the finger has gone since. Gesture positions pass through ScreenToCanvas before
 * they reach the pointer methods.
 */
#include "engine/ui/event_system.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/camera/camera_system.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"

namespace Engine::UI {

EventSystem& EventSystem::Of(World& _world) {
  if (auto* system = _world.GetService<EventSystem>()) return *system;
  return _world.AddService<EventSystem>(_world);
}

EventSystem::EventSystem(World& _world) : m_World(&_world) {
  GestureInput& gestures = GestureInput::Of(_world);
  // Both services live as long as the world, so the handlers may hold this system.
  gestures.SetInterfaceHitTest(
      [this](const glm::vec2& _screen) { return IsOverInterface(ScreenToCanvas(_screen)); });
  gestures.FingerDown().Connect(nullptr, [this](const Finger& _f) {
    PointerDown(_f.m_Index, ScreenToCanvas(_f.m_ScreenPosition));
  });
  gestures.FingersMoved().Connect(nullptr, [this](const std::vector<Finger>& _fingers) {
    for (const Finger& f : _fingers) PointerMove(f.m_Index, ScreenToCanvas(f.m_ScreenPosition));
  });
  gestures.FingerUp().Connect(nullptr, [this](const Finger& _f) {
    PointerUp(_f.m_Index, ScreenToCanvas(_f.m_ScreenPosition), _f.m_IsCancelled);
  });
}

glm::vec2 EventSystem::ScreenToCanvas(const glm::vec2& _screen) const {
  const glm::vec2 size = CameraSystem::Of(*m_World).GetScreenSize();
  // Screen y counts from the bottom, canvas y from the top: on a screen 1920 high, y 1900 becomes
  // 20.
  return {_screen.x, size.y - _screen.y};
}

bool EventSystem::IsOverInterface(const glm::vec2& _canvasPoint) {
  return CanvasSystem::Of(*m_World).HitTest(_canvasPoint) != nullptr;
}

// The climb stops at the first enabled control. If that one is not interactable the answer is
// null, so a greyed button inside a larger control does not pass the press on to it.
Selectable* EventSystem::ControlAt(const glm::vec2& _canvasPoint) {
  Graphic* graphic = CanvasSystem::Of(*m_World).HitTest(_canvasPoint);
  if (graphic == nullptr) return nullptr;
  // The nearest control at or above the graphic that is working.
  for (SceneObject* o = &graphic->GetObject(); o != nullptr; o = o->GetParent())
    for (Selectable* s : o->GetComponents<Selectable>())
      if (s->IsActiveAndEnabled()) return s->IsInteractable() ? s : nullptr;
  return nullptr;
}

void EventSystem::PointerDown(int _finger, const glm::vec2& _canvasPoint) {
  // Clears a press whose release never arrived, keeping at most one per finger, as PointerUp takes
  // the first match.
  std::erase_if(m_Presses, [&](const Press& _p) { return _p.m_Finger == _finger; });
  Selectable* control = ControlAt(_canvasPoint);
  InputField* focus = m_Focus.Get();
  // This comes before the null and arming tests, so a press on empty space also ends the edit.
  if (focus != nullptr && focus != control) focus->EndEdit();
  if (control == nullptr) return;
  const double now = m_World->GetTime().RealTime();
  // A press that comes too early is not recorded, so its release finds nothing and cannot become a
  // click.
  if (!control->IsArmed(now)) {
    control->RestartWait(now);
    Log::Info("A press on '" + control->GetObject().GetName() + "' came before it was fully shown: no press");
    return;
  }
  m_Presses.push_back({_finger, Ref<Selectable>(control)});
  control->OnPointerDown(_canvasPoint);
}

void EventSystem::PointerMove(int _finger, const glm::vec2& _canvasPoint) {
  for (const Press& press : m_Presses)
    if (press.m_Finger == _finger)
      if (Selectable* control = press.m_Control.Get()) control->OnDrag(_canvasPoint);
}

void EventSystem::PointerUp(int _finger, const glm::vec2& _canvasPoint, bool _cancelled) {
  auto it = std::find_if(m_Presses.begin(), m_Presses.end(), [&](const Press& _p) { return _p.m_Finger == _finger; });
  if (it == m_Presses.end()) return;
  // The Ref is copied and the entry erased before the control is called. Should OnPointerUp
  // destroy the control, the copy reads null and the click is dropped.
  const Ref<Selectable> pressed = it->m_Control;
  m_Presses.erase(it);
  Selectable* control = pressed.Get();
  if (control == nullptr) return;
  control->OnPointerUp(_canvasPoint);
  if (_cancelled) return;  // the window lost its focus: nothing was pressed
  // The release may have changed the interface; ask again what is under the finger.
  if (pressed.Get() != nullptr && ControlAt(_canvasPoint) == pressed.Get()) pressed.Get()->OnPointerClick(_canvasPoint);
}

InputField* EventSystem::GetFocus() const { return m_Focus.Get(); }

void EventSystem::SetFocus(InputField* _field) {
  InputField* previous = m_Focus.Get();
  // The new focus is stored before the old field's EndEdit, so code run from there already sees it
  // through GetFocus.
  m_Focus = _field;
  if (previous != nullptr && previous != _field) previous->EndEdit();
  // Without SDL's video subsystem there is no text input to switch, but the focus itself still
  // changes.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    if (_field != nullptr) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

bool EventSystem::HandleSdlEvent(const SDL_Event& _event) {
  InputField* field = m_Focus.Get();
  if (field == nullptr || !field->IsFocused()) return false;
  // The copy tells whether the edit changed anything: a Backspace in an empty field counts as
  // taken, yet the observer is not told.
  const std::string before = field->GetText();
  const auto typed = [&] {
    if (m_TypedObserver && field->GetText() != before) m_TypedObserver(field->GetObject().GetName(), field->GetText());
    return true;
  };
  if (_event.type == SDL_TEXTINPUT) {
    field->InsertText(_event.text.text);
    return typed();
  }
  if (_event.type != SDL_KEYDOWN) return false;
  switch (_event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      field->Backspace();
      return typed();
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
      field->EndEdit();
      return true;
    // Letter keys end up here and are left to other handlers; their characters arrive separately
    // as SDL_TEXTINPUT.
    default:
      return false;
  }
}

}  // namespace Engine::UI
