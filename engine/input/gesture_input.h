#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/input/finger.h"
#include "engine/input/gesture_signal.h"
#include "engine/input/input_script.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_source.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

class SceneObject;
class World;

// Touch gestures. Pointer events (from SDL, an input script or a test) are queued as they come and
// recognised once per frame, before the frame's updates; the handlers are called then, in this
// order for one finger:
//   FingerDown   the touch began (with the picked object and the interface flag);
//   DragStart    the finger moved farther than the drag threshold from where it began;
//   Drag         a dragging finger moved (also in the frame the drag starts);
//   FingerTap    the finger came up within the tap time without having dragged;
//   TouchUp      the touch ended, whatever it was (after its tap or last drag);
//   FingerUp     the finger left the screen, last of all.
// FingersMoved reports every finger on the screen in each frame in which any of them moved.
// When the window loses its focus every finger still down ends at once, cancelled (TouchUp and
// FingerUp with m_IsCancelled, no tap): the release the window may never get then cannot leave a
// touch open.
// Times are real time, so the game's time scale does not change what counts as a tap.
class GestureInput final : public Service {
 public:
  using HitTest = std::function<bool(const glm::vec2& _screenPoint)>;
  using FingerSignal = GestureSignal<const Finger&>;
  using FingersSignal = GestureSignal<const std::vector<Finger>&>;

  static constexpr float kDefaultTapSeconds = 0.3F;
  static constexpr float kDefaultDragThreshold = 12.0F;  // pixels

  // The world's gesture input, made on first use.
  static GestureInput& Of(World& _world);

  explicit GestureInput(World& _world) : m_World(&_world) {}

  FingerSignal& FingerDown() { return m_FingerDown; }
  FingerSignal& FingerTap() { return m_FingerTap; }
  FingerSignal& DragStart() { return m_DragStart; }
  FingerSignal& Drag() { return m_Drag; }
  FingerSignal& TouchUp() { return m_TouchUp; }
  FingerSignal& FingerUp() { return m_FingerUp; }
  FingersSignal& FingersMoved() { return m_FingersMoved; }

  // Answers whether a screen point is over the interface; the UI canvas registers it. Without one,
  // nothing is.
  void SetInterfaceHitTest(HitTest _hitTest) { m_HitTest = std::move(_hitTest); }
  // Offered every press (window pixels) before the gestures: one it takes starts no finger. Something
  // drawn over the whole game (a full-screen ad) takes them; a finger already down goes on to its
  // release.
  using PressFilter = std::function<bool(const glm::vec2& _windowPoint)>;
  void SetPressFilter(PressFilter _filter) { m_PressFilter = std::move(_filter); }
  // Offers the filter a press made without pointer events (a script pressing a named button at
  // its place): true when the filter takes it, so that the press must not reach the game.
  bool IsPressTaken(const glm::vec2& _windowPoint) const { return m_PressFilter && m_PressFilter(_windowPoint); }
  bool IsOverInterface(const glm::vec2& _screenPoint) const;
  // The layers that finger picking sees (all by default).
  void SetPickLayers(LayerMask _mask) { m_PickLayers = _mask; }
  void SetTapSeconds(float _seconds) { m_TapSeconds = _seconds; }
  void SetDragThreshold(float _pixels) { m_DragThreshold = _pixels; }

  // Queues a raw event for the next recognition.
  void Push(const PointerEvent& _event) { m_Queue.push_back(_event); }
  // Queues SDL's mouse and touch events; ends every touch when the window loses its focus (then
  // false, as for any other event).
  bool HandleSdlEvent(const SDL_Event& _event);
  // Ends every touch now as cancelled.
  void CancelAll(double _realTime);
  // A source polled at the start of every recognition, in the order added.
  PointerSource& AddSource(std::unique_ptr<PointerSource> _source);
  // Told every recognition, after the sources, of its time and the events it takes (a recorder).
  using StepObserver = std::function<void(double _realTime, const std::vector<PointerEvent>& _events)>;
  void SetStepObserver(StepObserver _observer) { m_StepObserver = std::move(_observer); }
  // Told of each command of a script that is not a pointer's (a press, a key, typed text) as it runs,
  // with the script's time.
  using CommandObserver = std::function<void(double _scriptTime, const InputScript::Command& _command)>;
  void SetCommandObserver(CommandObserver _observer) { m_CommandObserver = std::move(_observer); }
  void ReportCommand(double _scriptTime, const InputScript::Command& _command) const {
    if (m_CommandObserver) m_CommandObserver(_scriptTime, _command);
  }

  // The object of the first collider under a screen point, through the world camera.
  Ref<SceneObject> Pick(const glm::vec2& _screenPoint) const;
  glm::vec2 WindowToScreen(const glm::vec2& _window) const;
  glm::vec2 ScreenSize() const;
  // The fingers on the screen now.
  const std::vector<Finger>& GetFingers() const { return m_Fingers; }
  // The mouse button is held, as its own events tell: also after its touch was ended early (the
  // window lost its focus) or never started (a press taken by the filter), until it is let go.
  bool IsMouseHeld() const { return m_MouseHeld; }

  // Polls the sources, applies the queued events and calls the handlers.
  void Recognise(double _realTime);
  void OnInput(World& _world) override;

 private:
  struct Tracked {
    std::int64_t m_Pointer = 0;
    Finger m_Finger;
    glm::vec2 m_LastDragPosition{0.0F};
  };

  void Press(const PointerEvent& _event, double _now);
  void Release(Tracked& _tracked, const glm::vec2& _position, double _now, bool _cancelled = false);
  void CheckDragStart(Tracked& _tracked);
  Tracked* Find(std::int64_t _pointer);
  int FreeIndex() const;
  void Mirror();

  World* m_World;  // the world that owns this service
  HitTest m_HitTest;
  PressFilter m_PressFilter;
  StepObserver m_StepObserver;
  CommandObserver m_CommandObserver;
  LayerMask m_PickLayers = LayerMask::All();
  float m_TapSeconds = kDefaultTapSeconds;
  float m_DragThreshold = kDefaultDragThreshold;
  std::vector<PointerEvent> m_Queue;
  std::vector<std::unique_ptr<PointerSource>> m_Sources;
  std::vector<Tracked> m_Tracked;
  std::vector<Finger> m_Fingers;  // a copy of the tracked fingers for readers
  bool m_MouseHeld = false;

  FingerSignal m_FingerDown;
  FingerSignal m_FingerTap;
  FingerSignal m_DragStart;
  FingerSignal m_Drag;
  FingerSignal m_TouchUp;
  FingerSignal m_FingerUp;
  FingersSignal m_FingersMoved;
};

}  // namespace Engine
