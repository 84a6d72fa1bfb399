/*
 * Turns queued pointer events into finger gestures once per frame. Events wait in m_Queue until
 * Recognise takes them and hands presses, moves and releases to Press, CheckDragStart and Release;
 * after that it reports the drags and moves of the fingers still down. m_Tracked is the working
 * state, and Mirror copies it to m_Fingers, the list that GetFingers returns. Losing the window
 * focus bypasses the queue and ends the touches at once, so handlers can also run outside
 * Recognise.
 */
#include "engine/input/gesture_input.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/sdl_pointer_translator.h"
#include "engine/physics/physics_world.h"

namespace Engine {

GestureInput& GestureInput::Of(World& _world) {
  if (auto* input = _world.GetService<GestureInput>()) return *input;
  return _world.AddService<GestureInput>(_world);
}

bool GestureInput::IsOverInterface(const glm::vec2& _screenPoint) const {
  return m_HitTest && m_HitTest(_screenPoint);
}

glm::vec2 GestureInput::ScreenSize() const {
  const auto* cameras = m_World->GetService<CameraSystem>();
  return cameras != nullptr ? cameras->GetScreenSize() : CameraSystem::kDefaultScreenSize;
}

glm::vec2 GestureInput::WindowToScreen(const glm::vec2& _window) const {
  // Window y runs down and screen y runs up: on a screen 720 pixels high, window y 20 becomes 700.
  return {_window.x, ScreenSize().y - _window.y};
}

bool GestureInput::HandleSdlEvent(const SDL_Event& _event) {
  if (_event.type == SDL_WINDOWEVENT && _event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    CancelAll(m_World->GetTime().RealTime());
    return false;
  }
  auto translated = SdlPointerTranslator::Translate(_event, ScreenSize());
  if (!translated) return false;
  Push(*translated);
  return true;
}

PointerSource& GestureInput::AddSource(std::unique_ptr<PointerSource> _source) {
  m_Sources.push_back(std::move(_source));
  return *m_Sources.back();
}

Ref<SceneObject> GestureInput::Pick(const glm::vec2& _screenPoint) const {
  const auto* cameras = m_World->GetService<CameraSystem>();
  const auto* physics = m_World->GetService<PhysicsWorld>();
  const Camera* camera = cameras != nullptr ? cameras->GetWorldCamera() : nullptr;
  // Without a world camera or physics nothing can be picked, and the finger simply starts with an
  // empty object.
  if (camera == nullptr || physics == nullptr) return {};
  const glm::vec3 origin = camera->ScreenToWorldPoint(glm::vec3(_screenPoint, 0.0F));
  auto hit = physics->Raycast(origin, glm::vec3(0.0F, 0.0F, 1.0F), INFINITY, m_PickLayers);
  return hit ? Ref<SceneObject>(hit->GetObject()) : Ref<SceneObject>();
}

GestureInput::Tracked* GestureInput::Find(std::int64_t _pointer) {
  auto it = std::find_if(m_Tracked.begin(), m_Tracked.end(), [&](const Tracked& _t) { return _t.m_Pointer == _pointer; });
  return it == m_Tracked.end() ? nullptr : &*it;
}

int GestureInput::FreeIndex() const {
  // Ends at the latest at an index equal to the number of tracked fingers: with 0 and 2 taken it
  // returns 1, with 0 and 1 taken it returns 2.
  for (int index = 0;; ++index)
    if (std::none_of(m_Tracked.begin(), m_Tracked.end(), [&](const Tracked& _t) { return _t.m_Finger.m_Index == index; }))
      return index;
}

void GestureInput::Press(const PointerEvent& _event, double _now) {
  Tracked tracked;
  tracked.m_Pointer = _event.m_Pointer;
  Finger& f = tracked.m_Finger;
  f.m_Index = FreeIndex();
  f.m_ScreenPosition = WindowToScreen(_event.m_WindowPosition);
  f.m_StartScreenPosition = f.m_ScreenPosition;
  f.m_LastScreenPosition = f.m_ScreenPosition;
  f.m_StartTime = _now;
  f.m_IsMouse = _event.m_Pointer == PointerEvent::kMouse;
  f.m_IsOverInterface = IsOverInterface(f.m_ScreenPosition);
  f.m_PickedObject = Pick(f.m_ScreenPosition);
  tracked.m_LastDragPosition = f.m_ScreenPosition;
  m_Tracked.push_back(tracked);
  // Mirrored before the signal, so a FingerDown handler already finds the new finger in
  // GetFingers.
  Mirror();
  m_FingerDown.Emit(Finger(f));
}

void GestureInput::CheckDragStart(Tracked& _tracked) {
  Finger& f = _tracked.m_Finger;
  // The distance is measured from where the touch began, not along its path, and must exceed the
  // threshold: at the default, exactly 12 pixels is still no drag. Once set, the flag stays for
  // the rest of the touch, even if the finger comes back.
  if (f.m_IsDragging || glm::distance(f.m_ScreenPosition, f.m_StartScreenPosition) <= m_DragThreshold) return;
  f.m_IsDragging = true;
  m_DragStart.Emit(Finger(f));
}

void GestureInput::CancelAll(double _realTime) {
  // Events queued before the focus went belong to touches that end here.
  m_Queue.clear();
  while (!m_Tracked.empty()) Release(m_Tracked.front(), m_Tracked.front().m_Finger.m_ScreenPosition, _realTime, true);
}

void GestureInput::Release(Tracked& _tracked, const glm::vec2& _position, double _now, bool _cancelled) {
  Finger f = _tracked.m_Finger;  // the tracked entry goes away below
  f.m_ScreenPosition = _position;
  f.m_Age = static_cast<float>(_now - f.m_StartTime);
  // Written back first, so that CheckDragStart judges the final position: a finger that crosses
  // the threshold only with its release still drags and therefore does not tap.
  _tracked.m_Finger = f;
  CheckDragStart(_tracked);
  f = _tracked.m_Finger;
  if (f.m_IsDragging && f.m_ScreenPosition != _tracked.m_LastDragPosition) m_Drag.Emit(Finger(f));
  const std::int64_t pointer = _tracked.m_Pointer;
  // The entry goes before the closing signals, so their handlers no longer find this finger in
  // GetFingers.
  std::erase_if(m_Tracked, [&](const Tracked& _t) { return _t.m_Pointer == pointer; });
  Mirror();
  f.m_IsUp = true;
  f.m_IsCancelled = _cancelled;
  if (!_cancelled && !f.m_IsDragging && f.m_Age <= m_TapSeconds) m_FingerTap.Emit(f);
  m_TouchUp.Emit(f);
  m_FingerUp.Emit(f);
}

void GestureInput::Mirror() {
  m_Fingers.clear();
  for (const Tracked& t : m_Tracked) m_Fingers.push_back(t.m_Finger);
}

void GestureInput::Recognise(double _now) {
  for (auto& source : m_Sources) source->Poll(_now, *this);
  std::vector<PointerEvent> queue;
  queue.swap(m_Queue);  // events queued by handlers wait for the next frame
  if (m_StepObserver) m_StepObserver(_now, queue);
  for (const PointerEvent& e : queue) {
    // The mouse moves as a pointer only while its button is held.
    if (e.m_Pointer == PointerEvent::kMouse) m_MouseHeld = e.m_Kind != PointerEvent::Kind::Up;
    Tracked* tracked = Find(e.m_Pointer);
    switch (e.m_Kind) {
      case PointerEvent::Kind::Down:
        // A second Down for a pointer already tracked is ignored, and the press filter is not
        // asked about it.
        if (tracked == nullptr && !IsPressTaken(e.m_WindowPosition)) Press(e, _now);
        break;
      case PointerEvent::Kind::Move:
        if (tracked != nullptr) {
          // A move only stores the position; the loop after the queue reports it. Several moves in
          // one frame thus give at most one Drag, to the last place.
          tracked->m_Finger.m_ScreenPosition = WindowToScreen(e.m_WindowPosition);
          CheckDragStart(*tracked);
        }
        break;
      case PointerEvent::Kind::Up:
        if (tracked != nullptr) Release(*tracked, WindowToScreen(e.m_WindowPosition), _now);
        break;
    }
  }
  bool moved = false;
  for (std::size_t i = 0; i < m_Tracked.size(); ++i) {
    Finger& f = m_Tracked[i].m_Finger;
    f.m_Age = static_cast<float>(_now - f.m_StartTime);
    moved = moved || f.m_ScreenPosition != f.m_LastScreenPosition;
    if (f.m_IsDragging && f.m_ScreenPosition != m_Tracked[i].m_LastDragPosition) {
      m_Tracked[i].m_LastDragPosition = f.m_ScreenPosition;
      // The handlers get a copy, and f is not used after the emission, because a handler that
      // calls CancelAll removes entries from m_Tracked.
      m_Drag.Emit(Finger(f));
    }
  }
  Mirror();
  if (moved) m_FingersMoved.Emit(m_Fingers);
  // Only now does the last position catch up, so GetScreenDelta gave the handlers above the
  // movement of this frame; the second Mirror passes the new value on to GetFingers.
  for (Tracked& t : m_Tracked) t.m_Finger.m_LastScreenPosition = t.m_Finger.m_ScreenPosition;
  Mirror();
}

void GestureInput::OnInput(World& _world) { Recognise(_world.GetTime().RealTime()); }

}  // namespace Engine
