#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/text.h"
#include "game/core/event_payload.h"
#include "game/gearboard/drag_lock.h"
#include "game/ui/screen_events.h"
#include "game/ui/tutorial_object.h"

namespace Engine {
class SceneObject;
}

namespace Zarvo::UI {

// The first-play tutorial: a list of steps, each showing its hint, leaving touchable only the
// objects it names and waiting for one game event ("AddGear", "PlacedSlot" or "MergeGears"). After
// the last step the save records the tutorial as done and everything it blocked is touchable again.
//
// A step blocks touches, not the game: it disables an object's touch collider (one on the touch
// layers; the gears' contact balls and other physics keep working, so the board turns and pays
// throughout), else its button, and restores exactly what it disabled when it finishes.
class TutorialController : public Engine::Component, public Game::DragLock {
 public:
  // One step.
  struct Tutorial {
    Engine::Ref<TutorialObject> m_Tutorial;
    bool m_isCompleted = false;
    std::string m_CompleteEventName;
    // Names of the objects left touchable; an entry ending in '*' names every object whose name
    // begins with the rest (copies are named "<template>(Clone)_N").
    std::vector<std::string> m_ActiveObjects;
    // Names (same patterns) of gears that stay where they are while the step runs: they cannot be
    // picked up, but other gears can be dropped on them.
    std::vector<std::string> m_LockedObjects;
    // A buy step that waits for the coins: while the upgrade m_WaitForProperty costs more than the
    // player has, the hint m_WaitHintIndex shows instead of m_ReadyHintIndex, its text's "{price}"
    // and "{coins}" filled in from m_WaitHintTemplate.
    std::string m_WaitForProperty;
    int m_ReadyHintIndex = -1;
    int m_WaitHintIndex = -1;
    std::string m_WaitHintTemplate;
    Engine::Ref<Engine::UI::Text> m_WaitHintText;

    void Start(TutorialController& _controller);
    void Finish(TutorialController& _controller);
    bool IsActiveObject(std::string_view _name) const { return Matches(m_ActiveObjects, _name); }

   private:
    friend class TutorialController;
    // What this step's start disabled, to enable again when it finishes.
    std::vector<Engine::Ref<Engine::Component>> m_Blocked;
  };

  std::vector<Tutorial> m_Tutorials;
  // Everything blocked by a step still running; touchable again at the end.
  std::vector<Engine::Ref<Engine::Component>> m_DeactivedObjects;
  int m_Index = -1;
  // Colliders on these layers are what a finger touches (slots, gears, board buttons).
  Engine::LayerMask m_TouchLayers = Engine::LayerMask::None();
  float m_StartDelay = 1.0F;

  TutorialController();

  void StartTutorial(int _index);
  void NextTutorial();
  void ActiveAllObjects();
  void OnAddGear(const Managers::EventPayload& _payload);
  // The step's hint leaves with the board when play ends (a level won or lost) and comes back
  // with it: a hand over an end screen would point at nothing.
  void OnPlayEnd(const Managers::EventPayload& _payload);
  void OnPlayStart(const Managers::EventPayload& _payload);
  void OnPlacedSlot(const Managers::EventPayload& _payload);
  void OnMergeShapes(const Managers::EventPayload& _payload);

  // A step is running (the tutorial has begun and is not done).
  bool IsRunning() const;
  // A tutorial of the loaded scenes has begun (or is about to show its first step) and is not done.
  static bool IsUnderWay(Engine::World& _world);
  const Tutorial* CurrentStep() const;
  bool IsDragLocked(const Engine::SceneObject& _object) const override;
  // A touch during a step on something the step does not leave touchable nudges its hint.
  void OnTouchStart(const Engine::Finger& _finger);

  // Whether a step can wait for this event: only "AddGear", "PlacedSlot" and "MergeGears" are heard.
  static bool Hears(std::string_view _eventName);
  // Whether a name fits one of the patterns of a step's lists.
  static bool Matches(const std::vector<std::string>& _patterns, std::string_view _name);
  // What a step disables to keep an object from being touched: its first collider on the touch
  // layers, else its interface button, else its board button; null when it has none.
  Engine::Component* TouchBlocker(const Engine::SceneObject& _object) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;

 private:
  void OnStepEvent(std::string_view _eventName);
  // The waiting hint of a buy step while its coins are still coming, the step's own once they are.
  void UpdateWaitingHint();

  ScreenEvents m_Events;
  std::uint64_t m_TouchId = 0;
  bool m_Began = false;
  // The tutorial began on a new game: a quit before its end starts it over from nothing.
  bool m_ResetOnQuit = false;
};

}  // namespace Zarvo::UI
