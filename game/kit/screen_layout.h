#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"

namespace Zarvo::UI {

// Anchor points of a parent rectangle, defined once for every layout (layouts compiled together
// in one batch must not define them twice).
namespace Anchor {
inline const glm::vec2 kCentre{0.5F, 0.5F};
inline const glm::vec2 kTop{0.5F, 1.0F};
inline const glm::vec2 kBottom{0.5F, 0.0F};
inline const glm::vec2 kTopRight{1.0F, 1.0F};
}  // namespace Anchor

// Small builders of interface pieces, in canvas units of the 1080 by 1920 reference screen.
struct ScreenLayout {
  // A screen under _parent: its object holds the screen; child 0, the content root, holds the canvas
  // (drawn in _sortingOrder) and the scaler; the show and hide feedbacks switch the content root on
  // and off.
  template <class T>
  static T& CreateScreen(Engine::SceneObject& _parent, const std::string& _name, int _sortingOrder) {
    Engine::SceneObject& object = _parent.CreateChild(_name);
    Engine::SceneObject& content = object.CreateChild("Content");
    content.AddComponent<Engine::UI::Canvas>().m_SortingOrder = _sortingOrder;
    content.AddComponent<Engine::UI::CanvasScaler>();
    T& screen = object.template AddComponent<T>();
    screen.m_ShowFeedback = &Switch(object, "ShowFeedback", content, true);
    screen.m_HideFeedback = &Switch(object, "HideFeedback", content, false);
    return screen;
  }
  // A feedback on a new child of _holder that activates (or deactivates) _target.
  static Engine::FeedbackSequence& Switch(Engine::SceneObject& _holder, const std::string& _name,
                                          Engine::SceneObject& _target, bool _active);

  // An empty element at an anchor point.
  static Engine::SceneObject& Place(Engine::SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                    const glm::vec2& _position, const glm::vec2& _size);
  // A rounded box (a corner radius below 0: a pill, half the shorter side).
  static Engine::UI::Image& Panel(Engine::SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                  const glm::vec2& _position, const glm::vec2& _size, const glm::vec4& _color,
                                  float _cornerRadius = -1.0F);
  // A box over the whole parent that catches the finger (so nothing below is touched).
  static Engine::UI::Image& Backdrop(Engine::SceneObject& _parent, const glm::vec4& _color);
  // Adds to _sequence a flash of _overlay (kept invisible between flashes): up to _peak alpha, gone
  // again within a third of a second.
  static void AddFlash(Engine::FeedbackSequence& _sequence, Engine::UI::Image& _overlay, float _peak = 0.55F);
  // A text filling its parent (or the given rectangle), not catching the finger.
  static Engine::UI::Text& Label(Engine::SceneObject& _parent, const std::string& _name, const std::string& _text,
                                 float _fontSize, const glm::vec4& _color, bool _bold = true);
  static Engine::UI::Text& Label(Engine::SceneObject& _parent, const std::string& _name, const std::string& _text,
                                 float _fontSize, const glm::vec4& _color, const glm::vec2& _anchor,
                                 const glm::vec2& _position, const glm::vec2& _size);
  // A pill button with a label; the object's name is what input scripts press.
  static CoreButton& Button(Engine::SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                            const glm::vec2& _position, const glm::vec2& _size, const glm::vec4& _color,
                            const std::string& _label, float _fontSize);
  // A button that comes up under a finger (an end screen's, a popup's): it takes a press only once
  // it has been in view for kAppearingArmSeconds (longer than any show animation), so a tap meant
  // for what was there before, or a player tapping on through the moment it appears, presses nothing.
  static constexpr float kAppearingArmSeconds = 0.5F;
  static CoreButton& Appearing(CoreButton& _button) {
    _button.m_ArmSeconds = kAppearingArmSeconds;
    return _button;
  }
  // A bar that shows a value (a slider the finger cannot move): a track and a fill of _fillColor.
  static Engine::UI::Slider& ProgressBar(Engine::SceneObject& _parent, const std::string& _name,
                                         const glm::vec2& _anchor, const glm::vec2& _position, const glm::vec2& _size,
                                         const glm::vec4& _trackColor, const glm::vec4& _fillColor);
  // A card's free offer (a video instead of coins) that keeps the price in sight: greyed with its
  // coin on the left, the video on the right. Its price text goes into _costTexts.
  static Engine::SceneObject& FreeOffer(Engine::SceneObject& _card, const glm::vec2& _anchor,
                                        const glm::vec2& _position, const glm::vec2& _size,
                                        std::vector<Engine::Ref<Engine::UI::Text>>& _costTexts);
  // Gives _text the HUD's coin before it: every coin amount the player reads carries it.
  static Engine::UI::Text& CoinMark(Engine::UI::Text& _text);
  // A coin: a gold disc with a darker rim.
  static Engine::SceneObject& Coin(Engine::SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                   const glm::vec2& _position, float _diameter);

  // A feedback on _holder that swells (or shrinks) _target from _from times its size back to it,
  // in real time.
  static Engine::FeedbackSequence& Punch(Engine::SceneObject& _holder, Engine::SceneObject& _target, float _from,
                                         float _duration);

  // Clicks of _button call _method of _target while _target lives.
  template <class T>
  static void OnClick(CoreButton& _button, T& _target, void (T::*_method)()) {
    _button.m_OnClick.Connect(&_target, [target = Engine::Ref<T>(&_target), _method] {
      if (T* t = target.Get()) (t->*_method)();
    });
  }
};

}  // namespace Zarvo::UI
