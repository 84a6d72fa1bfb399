/*
 * Builds interface pieces as children of a given parent and prepares the feedbacks that switch,
 * flash or scale them. Larger pieces are made from smaller ones: Place makes the rectangle, Panel
 * puts an image on it, and the button, progress bar, coin and free offer each start from a Panel.
 * No state is kept here, so the returned reference is the caller's handle for further changes.
 * Feedbacks only receive their steps; playing them is left to the caller.
 */
#include "game/kit/screen_layout.h"

#include <algorithm>

#include "engine/feedback/feedback_fade.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "game/kit/palette.h"

namespace Zarvo::UI {

using Engine::SceneObject;
using Engine::UI::RectTransform;

// The sequence gets a child of its own under _holder. CreateScreen passes the screen's object as
// _holder, which keeps both feedbacks outside the content root they switch off.
Engine::FeedbackSequence& ScreenLayout::Switch(SceneObject& _holder, const std::string& _name, SceneObject& _target,
                                               bool _active) {
  auto& feedback = _holder.CreateChild(_name).AddComponent<Engine::FeedbackSequence>();
  auto& step = feedback.AddStep<Engine::FeedbackSetActive>();
  step.m_TargetObject = &_target;
  step.m_StateOnPlay = _active ? Engine::FeedbackSetActive::State::Active : Engine::FeedbackSetActive::State::Inactive;
  return feedback;
}

SceneObject& ScreenLayout::Place(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                 const glm::vec2& _position, const glm::vec2& _size) {
  SceneObject& object = _parent.CreateChild(_name);
  object.AddComponent<RectTransform>().Place(_anchor, _position, _size);
  return object;
}

Engine::UI::Image& ScreenLayout::Panel(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                       const glm::vec2& _position, const glm::vec2& _size, const glm::vec4& _color,
                                       float _cornerRadius) {
  auto& image = Place(_parent, _name, _anchor, _position, _size).AddComponent<Engine::UI::Image>();
  image.SetColor(_color);
  // A 300 by 80 box with the default radius of -1 gets 40, which rounds its short ends fully; a
  // radius of 0 is kept as given.
  image.m_CornerRadius = _cornerRadius < 0.0F ? 0.5F * std::min(_size.x, _size.y) : _cornerRadius;
  return image;
}

Engine::UI::Image& ScreenLayout::Backdrop(SceneObject& _parent, const glm::vec4& _color) {
  SceneObject& object = _parent.CreateChild("Backdrop");
  object.AddComponent<RectTransform>().Stretch();
  auto& image = object.AddComponent<Engine::UI::Image>();
  image.SetColor(_color);
  return image;
}

void ScreenLayout::AddFlash(Engine::FeedbackSequence& _sequence, Engine::UI::Image& _overlay, float _peak) {
  auto& fade = _sequence.AddStep<Engine::FeedbackFade>();
  fade.SetTarget(_overlay);
  // Each play starts at _peak whatever alpha the overlay has at that moment, so a flash that
  // interrupts another is just as strong.
  fade.m_FromCurrent = false;
  fade.m_FromAlpha = _peak;
  fade.m_ToAlpha = 0.0F;
  fade.m_Settings.m_Duration = 0.3F;
  fade.m_Settings.m_Ease = Engine::Easing::Type::OutQuad;
}

Engine::UI::Text& ScreenLayout::Label(SceneObject& _parent, const std::string& _name, const std::string& _text,
                                      float _fontSize, const glm::vec4& _color, bool _bold) {
  SceneObject& object = _parent.CreateChild(_name);
  object.AddComponent<RectTransform>().Stretch();
  auto& text = object.AddComponent<Engine::UI::Text>();
  text.SetText(_text);
  text.SetFontSize(_fontSize);
  text.SetColor(_color);
  text.m_Bold = _bold;
  // A label often lies over a button's image; letting touches through keeps the text from taking
  // the press.
  text.m_RaycastTarget = false;
  return text;
}

Engine::UI::Text& ScreenLayout::Label(SceneObject& _parent, const std::string& _name, const std::string& _text,
                                      float _fontSize, const glm::vec4& _color, const glm::vec2& _anchor,
                                      const glm::vec2& _position, const glm::vec2& _size) {
  // The first overload stretches the text over its parent; Place then replaces that with the given
  // rectangle. The text stays bold by default.
  Engine::UI::Text& text = Label(_parent, _name, _text, _fontSize, _color);
  text.GetObject().GetComponent<RectTransform>()->Place(_anchor, _position, _size);
  return text;
}

CoreButton& ScreenLayout::Button(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                 const glm::vec2& _position, const glm::vec2& _size, const glm::vec4& _color,
                                 const std::string& _label, float _fontSize) {
  Engine::UI::Image& image = Panel(_parent, _name, _anchor, _position, _size, _color);
  auto& button = image.GetObject().AddComponent<CoreButton>();
  button.m_TargetGraphic = &image;
  // With an empty _label no child is made, so code that looks for "Label" must expect none.
  if (!_label.empty()) Label(image.GetObject(), "Label", _label, _fontSize, Palette::kText);
  return button;
}

Engine::UI::Slider& ScreenLayout::ProgressBar(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                              const glm::vec2& _position, const glm::vec2& _size,
                                              const glm::vec4& _trackColor, const glm::vec4& _fillColor) {
  SceneObject& track = Panel(_parent, _name, _anchor, _position, _size, _trackColor).GetObject();
  auto& slider = track.AddComponent<Engine::UI::Slider>();
  slider.SetInteractable(false);
  SceneObject& area = track.CreateChild("FillArea");
  area.AddComponent<RectTransform>().Stretch();
  // The radius is passed explicitly because the size is still zero here: the pill default would
  // work out as 0 and leave the fill with square corners. Half the bar's height matches the ends
  // of the track.
  Engine::UI::Image& fill = Panel(area, "Fill", {0.5F, 0.5F}, {0.0F, 0.0F}, {0.0F, 0.0F}, _fillColor, 0.5F * _size.y);
  fill.m_RaycastTarget = false;
  slider.m_FillRect = fill.GetObject().GetComponent<RectTransform>();
  // Replaces the zero size from above, so that the fill takes its extent from FillArea.
  slider.m_FillRect->Stretch();
  return slider;
}

SceneObject& ScreenLayout::FreeOffer(SceneObject& _card, const glm::vec2& _anchor, const glm::vec2& _position,
                                     const glm::vec2& _size, std::vector<Engine::Ref<Engine::UI::Text>>& _costTexts) {
  // Laid out for a pill 76 high; a taller one scales its insides, a wider one gives the price room.
  const float k = _size.y / 76.0F;
  Engine::UI::Image& pill = Panel(_card, "FreeState", _anchor, _position, _size, Palette::kAccent);
  pill.m_RaycastTarget = false;
  SceneObject& object = pill.GetObject();
  const float freeWidth = 116.0F * k;
  // The 14 is the sum of the gaps: 4 left of the price, 4 between price and offer text, 6 at the
  // right end. A pill of 300 by 76 gives k = 1 and a price 170 wide, from 4 to 174, with the text
  // from 178 to 294. The price never gets narrower than 92k, so both parts need a pill at least
  // 222k wide.
  const glm::vec2 priceSize(std::max(92.0F * k, _size.x - freeWidth - 14.0F * k), 60.0F * k);
  Engine::UI::Image& price = Panel(object, "Price", {0.0F, 0.5F}, {4.0F * k + 0.5F * priceSize.x, 0.0F}, priceSize,
                                   Palette::kPanel, 14.0F * k);
  price.m_RaycastTarget = false;
  Coin(price.GetObject(), "Coin", {0.0F, 0.5F}, {17.0F * k, 0.0F}, 24.0F * k);
  // The coin ends at 29k inside the price box and the text starts at 34k, running to the right
  // edge. The "0" stands until the caller writes the real price through _costTexts.
  Engine::UI::Text& cost = Label(price.GetObject(), "Text", "0", 26.0F * k, Palette::kTextDim, {1.0F, 0.5F},
                                 {-0.5F * (priceSize.x - 34.0F * k), 0.0F}, {priceSize.x - 34.0F * k, 40.0F * k});
  cost.m_ShrinkToFit = true;  // a long price keeps clear of the coin
  // Appended without clearing, so one vector can gather the price texts of several cards in the
  // order they are built.
  _costTexts.emplace_back(&cost);
  Label(object, "Text", "\u25B6 FREE", 28.0F * k, Palette::kText, {1.0F, 0.5F}, {-0.5F * freeWidth - 6.0F * k, 0.0F},
        {freeWidth, 60.0F * k});
  return object;
}

// Only the badge's two colours are set, the same pair that Coin uses; the text's string is left
// alone.
Engine::UI::Text& ScreenLayout::CoinMark(Engine::UI::Text& _text) {
  _text.m_Badge.m_Fill = Palette::kCoin;
  _text.m_Badge.m_Rim = Palette::kCoinRim;
  return _text;
}

SceneObject& ScreenLayout::Coin(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                                const glm::vec2& _position, float _diameter) {
  Engine::UI::Image& disc = Panel(_parent, _name, _anchor, _position, glm::vec2(_diameter), Palette::kCoin);
  disc.m_Shape = Engine::UI::Image::Shape::Circle;
  disc.m_RaycastTarget = false;
  SceneObject& rim = disc.GetObject().CreateChild("Rim");
  // Margin and line width both follow the diameter, so a coin looks alike at every size: one of 50
  // has a margin of 6 and a line of 3.5.
  rim.AddComponent<RectTransform>().Stretch(0.12F * _diameter);
  auto& ring = rim.AddComponent<Engine::UI::Image>();
  ring.m_Shape = Engine::UI::Image::Shape::Ring;
  ring.m_OutlineWidth = 0.07F * _diameter;
  ring.SetColor(Palette::kCoinRim);
  ring.m_RaycastTarget = false;
  return disc.GetObject();
}

Engine::FeedbackSequence& ScreenLayout::Punch(SceneObject& _holder, SceneObject& _target, float _from,
                                              float _duration) {
  // The sequence is added to _holder itself, not to a new child as in Switch, so one holder can
  // carry several; keep the returned reference to tell them apart.
  auto& feedback = _holder.AddComponent<Engine::FeedbackSequence>();
  auto& punch = feedback.AddStep<Engine::FeedbackTransformTween>();
  punch.m_Target = &_target;
  punch.m_Kind = Engine::TransformTween::Kind::LocalScale;
  // A replay starts again from _from even if the last one was cut short, so repeated punches do
  // not build up. The end is a fixed scale of 1, which suits targets that rest at that scale.
  punch.m_FromCurrent = false;
  punch.m_From = glm::vec3(_from, _from, 1.0F);
  punch.m_To = glm::vec3(1.0F);
  punch.m_Settings.m_Duration = _duration;
  // OutBack runs a little past the end value before settling: from 0.8 the target briefly grows
  // beyond 1.
  punch.m_Settings.m_Ease = Engine::Easing::Type::OutBack;
  punch.m_Settings.m_Clock = Engine::Tween::Clock::Real;
  return feedback;
}

}  // namespace Zarvo::UI
