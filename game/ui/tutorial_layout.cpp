/*
 * Builds the tutorial's screen and the tap reminder out of panels, labels and a drawn hand.
 * BuildTutorial creates the screen and its controller, then the hint cards, then one holder and
 * one controller entry for each usable step. The cards must come before the steps, because a step
 * finds its waiting card by index among them. Hints and the reminder's pill are built hidden, and
 * the components wired up here hold the references needed to show them. Both builders share Hand
 * and Shape, and both cope with there being no TutorialSteps asset.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/gearboard/board_layers.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/level_screens.h"
#include "game/ui/tap_to_speed_up_tutorial.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/tutorial_hand_positioner.h"
#include "game/ui/tutorial_object.h"
#include "game/ui/tutorial_screen.h"
#include "game/ui/tutorial_steps.h"

namespace Zarvo::UI {

// Named apart: layout files share anchor names, and the library is compiled in batches.
namespace TutorialLayoutParts {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using L = ScreenLayout;

constexpr int kTutorialOrder = 40;
const glm::vec2 kCentre{0.5F, 0.5F};
// The hint card stands over the middle of the board, above the rows a new player uses.
const glm::vec2 kHintAt{0.0F, 150.0F};
// Centred 150 above the middle, the card covers heights 45 to 255.
const glm::vec2 kHintSize{940.0F, 210.0F};
// The tap reminder's pill, on the legend line above the upgrade cards.
const glm::vec2 kTapReminderAt{0.0F, -498.0F};
const glm::vec2 kTapReminderSize{1040.0F, 66.0F};

// A decorative panel that lets touches through, so a hint never takes a tap meant for what lies
// beneath it. Callers that want particular corners set the radius on the returned image.
Engine::UI::Image& Shape(SceneObject& _parent, const std::string& _name, const glm::vec2& _position,
                         const glm::vec2& _size, const glm::vec4& _color, float _angle = 0.0F) {
  Engine::UI::Image& image = L::Panel(_parent, _name, kCentre, _position, _size, _color);
  image.m_RaycastTarget = false;
  image.GetObject().GetTransform().SetLocalEulerAngles({0.0F, 0.0F, _angle});
  return image;
}

// A pointing hand drawn in code, its fingertip at the object's origin: a glow ring round the tip,
// then the finger, the palm and the thumb, each over a dark edge of its own.
SceneObject& Hand(SceneObject& _parent, const std::string& _name, float _scale) {
  // TutorialHandPositioner moves this origin onto its target, so whatever is drawn here must keep
  // the fingertip at zero.
  SceneObject& hand = L::Place(_parent, _name, kCentre, {0.0F, 0.0F}, glm::vec2(10.0F));
  Engine::UI::Image& glow = Shape(hand, "Glow", {0.0F, 0.0F}, glm::vec2(120.0F), Palette::Hex(0x4FC3F7, 0.8F));
  glow.m_Shape = Engine::UI::Image::Shape::Ring;
  glow.m_OutlineWidth = 10.0F;
  SceneObject& body = L::Place(hand, "Body", kCentre, {0.0F, 0.0F}, glm::vec2(10.0F));
  // The tilt is on the body alone and turns about the fingertip, so the tip stays inside the ring.
  body.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 20.0F});
  struct Part {
    const char* m_Name;
    glm::vec2 m_At;
    glm::vec2 m_Size;
    float m_Angle;
  };
  // The order is the drawing order, with the finger last and on top. The finger is 128 long and
  // centred at -62, so it ends at 2, just over the origin.
  const Part parts[] = {{"Palm", {10.0F, -150.0F}, {112.0F, 120.0F}, 0.0F},
                        {"Thumb", {-52.0F, -128.0F}, {40.0F, 86.0F}, 30.0F},
                        {"Finger", {0.0F, -62.0F}, {44.0F, 128.0F}, 0.0F}};
  // Added on both sides: the finger's 44 by 128 gets an edge of 58 by 142.
  constexpr float kEdge = 7.0F;
  for (const Part& part : parts) {
    Shape(body, std::string(part.m_Name) + "Edge", part.m_At, part.m_Size + glm::vec2(2.0F * kEdge), Palette::kBackground,
          part.m_Angle);
    Shape(body, part.m_Name, part.m_At, part.m_Size, Palette::kText, part.m_Angle);
  }
  // Scaling about the origin keeps the tip in place; at 0.65 the 120 wide ring becomes 78.
  hand.GetTransform().SetLocalScale(glm::vec3(_scale, _scale, 1.0F));
  return hand;
}

// One card per hint text, all hidden; a step shows the one it names.
SceneObject& Hints(SceneObject& _content, const std::vector<std::string>& _texts) {
  // A card's place among these children is its hint index, so no other child may be added before
  // or between the cards.
  SceneObject& hints = _content.CreateChild("HintsPlaceholder");
  hints.AddComponent<RectTransform>().Stretch();
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    // An accent rim: the card over a slightly larger accent panel.
    constexpr float kRim = 6.0F;
    // The rim is 952 by 222 for a card of 940 by 210. Its radius grows by the same 6, to 50, so
    // both outlines curve in parallel.
    Engine::UI::Image& rim = L::Panel(hints, "Hint_" + std::to_string(i), kCentre, kHintAt,
                                      kHintSize + glm::vec2(2.0F * kRim), Palette::kAccent, 44.0F + kRim);
    rim.m_RaycastTarget = false;
    Engine::UI::Image& card = Shape(rim.GetObject(), "Card", {0.0F, 0.0F}, kHintSize, Palette::kPanel);
    card.m_CornerRadius = 44.0F;
    L::Label(card.GetObject(), "Text", _texts[i], 48.0F, Palette::kText);
    rim.GetObject().SetActive(false);
  }
  return hints;
}

// Makes a holder that stays active and carries the TutorialObject, with a child that is switched
// on and off. Hiding the hint therefore does not switch off the component that controls it.
void Step(TutorialController& _controller, SceneObject& _content, SceneObject& _hints,
          const TutorialSteps::Step& _step) {
  SceneObject& holder = _content.CreateChild("Step_" + _step.m_Id);
  holder.AddComponent<RectTransform>().Stretch();
  SceneObject& shown = holder.CreateChild("Hint");
  shown.AddComponent<RectTransform>().Stretch();
  auto& hint = holder.AddComponent<TutorialObject>();
  hint.m_Id = _step.m_Id;
  hint.m_TutorialObject = &shown;
  hint.m_HintIndex = _step.m_HintIndex;
  hint.m_HintsPlaceholder = &_hints;

  const TutorialSteps::Hand& config = _step.m_Hand;
  // Other values, such as the default -1, give a step without a hand, and no unknown number is
  // cast to the enum.
  if (config.m_Type == static_cast<int>(TutorialHandPositioner::Type::AtoB) ||
      config.m_Type == static_cast<int>(TutorialHandPositioner::Type::A)) {
    auto& hand = Hand(shown, "Hand", 0.65F).AddComponent<TutorialHandPositioner>();
    hand.m_Type = static_cast<TutorialHandPositioner::Type>(config.m_Type);
    hand.m_ObjectName_A = config.m_ObjectName_A;
    hand.m_ObjectName_B = config.m_ObjectName_B;
    // A camera number out of range becomes the nearest valid one: 7 is read as UICam, -1 as
    // MainCam.
    hand.m_Obj_A_Cam = static_cast<TutorialHandPositioner::Camera>(std::clamp(config.m_Obj_A_Cam, 0, 2));
    hand.m_Obj_B_Cam = static_cast<TutorialHandPositioner::Camera>(std::clamp(config.m_Obj_B_Cam, 0, 2));
    // Off screen until it knows where to point.
    hand.GetTransform().SetLocalPosition({0.0F, -4000.0F, 0.0F});
  }
  shown.SetActive(false);

  // This reference must not be kept past the call, since adding the next step may move the
  // entries.
  TutorialController::Tutorial& step = _controller.m_Tutorials.emplace_back();
  step.m_Tutorial = &hint;
  step.m_CompleteEventName = _step.m_CompleteEventName;
  step.m_ActiveObjects = _step.m_ActiveObjects;
  step.m_LockedObjects = _step.m_LockedObjects;
  step.m_WaitForProperty = _step.m_WaitForProperty;
  step.m_ReadyHintIndex = _step.m_HintIndex;
  const TutorialSteps* steps = TutorialSteps::Instance();
  // Hints made one card per text, so this bound also covers GetChild below: with five texts, index
  // 4 passes and 5 does not.
  if (!_step.m_WaitForProperty.empty() && steps != nullptr && _step.m_WaitHintIndex >= 0 &&
      _step.m_WaitHintIndex < static_cast<int>(steps->m_Hints.size())) {
    step.m_WaitHintIndex = _step.m_WaitHintIndex;
    step.m_WaitHintTemplate = steps->m_Hints[static_cast<std::size_t>(_step.m_WaitHintIndex)];
    // The child found by index is the rim; the label sits two levels down, under "Card".
    Engine::SceneObject& card = _hints.GetChild(static_cast<std::size_t>(_step.m_WaitHintIndex));
    if (Engine::SceneObject* inner = card.FindChild("Card"))
      if (Engine::SceneObject* label = inner->FindChild("Text")) step.m_WaitHintText = label->GetComponent<Engine::UI::Text>();
  } else {
    // With no usable waiting hint both indexes name the same card, so waiting or ready makes no
    // difference to which is named.
    step.m_WaitHintIndex = _step.m_HintIndex;
  }
}

}  // namespace TutorialLayoutParts

using namespace TutorialLayoutParts;

void LevelScreens::BuildTutorial(SceneObject& _root) {
  auto& screen = L::CreateScreen<TutorialScreen>(_root, "TutorialScreen", kTutorialOrder);
  SceneObject& content = *screen.GetContentRoot();
  SceneObject& object = content.CreateChild("TutorialController");
  auto& controller = object.AddComponent<TutorialController>();
  // The mask starts as None, which would match no collider, so the controller needs the board's
  // layers before it can block touches on them.
  controller.m_TouchLayers = Game::BoardLayers::InteractionMask(content.GetWorld());
  screen.m_TutorialController = &controller;
  const TutorialSteps* steps = TutorialSteps::Instance();
  // Checked only after the controller is in place, so the screen holds one even when there are no
  // steps.
  if (steps == nullptr) {
    Engine::Log::Warning("No tutorial steps (content/assets/tutorial.json): the tutorial ends as it starts");
    return;
  }
  controller.m_StartDelay = steps->m_StartDelay;
  SceneObject& hints = Hints(content, steps->m_Hints);
  for (const TutorialSteps::Step& step : steps->m_Steps) {
    // A step waiting for an event the tutorial does not hear would hold the player for good.
    if (!TutorialController::Hears(step.m_CompleteEventName)) {
      Engine::Log::Warning("Tutorial step \"" + step.m_Id + "\" waits for \"" + step.m_CompleteEventName +
                           "\", which ends no step (AddGear, PlacedSlot, MergeGears): left out");
      continue;
    }
    // Steps left out take no index: if the second of three is dropped, the third becomes entry 1.
    Step(controller, content, hints, step);
  }
}

// The component sits on the holder, which stays active, while only the pill inside is hidden.
// Without the asset the text falls back to a fixed one and the delay stays at the component's own
// default.
void LevelScreens::BuildTapReminder(SceneObject& _content) {
  SceneObject& holder = _content.CreateChild("TapReminder");
  holder.AddComponent<RectTransform>().Stretch();
  auto& reminder = holder.AddComponent<TapToSpeedUpTutorial>();
  // Over the legend line between the board and the upgrade cards: clear of the cards, the boosts
  // and the board's rows.
  Engine::UI::Image& pill = Shape(holder, "Container", kTapReminderAt, kTapReminderSize, Palette::kPanel);
  // Half the height, 33, makes the ends full half circles.
  pill.m_CornerRadius = 0.5F * kTapReminderSize.y;
  const TutorialSteps* steps = TutorialSteps::Instance();
  // The text area runs from -170 to 230, which leaves the left end free for the hand at -230.
  L::Label(pill.GetObject(), "Text", steps != nullptr ? steps->m_TapReminder : "TAP TO SPEED UP", 40.0F, Palette::kCoin,
           kCentre, {30.0F, 0.0F}, {400.0F, kTapReminderSize.y});
  Hand(pill.GetObject(), "Hand", 0.22F).GetComponent<RectTransform>()->Place({0.5F, 0.5F}, {-230.0F, 14.0F}, glm::vec2(10.0F));
  if (steps != nullptr) reminder.m_ShowDelay = steps->m_TapReminderDelay;
  reminder.m_Container = &pill.GetObject();
  pill.GetObject().SetActive(false);
}

}  // namespace Zarvo::UI
