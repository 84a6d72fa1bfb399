/*
 * Builds the popup's object tree in code and wires it to its controller. The controller sits on
 * the root object, which stays active, while everything visible hangs under a child container that
 * starts switched off; the show and hide feedbacks turn that container on and off. The texts
 * created empty are the ones handed to the controller, and the two buttons call its yes and no
 * methods.
 */
#include "game/economy/offline_earning_setup.h"

#include "engine/core/scene.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "game/economy/offline_earning_controller.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"

namespace Zarvo::Economy {

namespace {

namespace Palette = UI::Palette;
using Engine::SceneObject;
using L = UI::ScreenLayout;

// Above the ad break and the game's screens, below the engine's own ads (a video it asks for).
constexpr int kPopupOrder = 50;
// Anchors are fractions of the parent with y growing upwards, so an offset from the top edge is
// negative to go down.
const glm::vec2 kCentre{0.5F, 0.5F};
const glm::vec2 kTop{0.5F, 1.0F};

// Opens the popup: the container on, the card growing to its size with a small overshoot (in real
// time, so a sped-up game does not rush it).
Engine::FeedbackSequence& ShowFeedback(SceneObject& _holder, SceneObject& _container, SceneObject& _card) {
  Engine::FeedbackSequence& feedback = L::Switch(_holder, "ShowFeedbacks", _container, true);
  auto& grow = feedback.AddStep<Engine::FeedbackTransformTween>();
  grow.m_Target = &_card;
  grow.m_Kind = Engine::TransformTween::Kind::LocalScale;
  // Each opening starts from 0.7, whatever scale the card was left at.
  grow.m_FromCurrent = false;
  grow.m_From = glm::vec3(0.7F);
  grow.m_To = glm::vec3(1.0F);
  grow.m_Settings.m_Duration = 0.3F;
  grow.m_Settings.m_Ease = Engine::Easing::Type::OutBack;
  grow.m_Settings.m_Clock = Engine::Tween::Clock::Real;
  return feedback;
}

}  // namespace

// Call it once per scene: each call creates another controller with a popup of its own.
void BuildOfflineEarning(Engine::Scene& _scene) {
  SceneObject& object = _scene.CreateObject("OfflineEarningController");
  auto& controller = object.AddComponent<Controllers::OfflineEarningController>();
  SceneObject& container = object.CreateChild("Container");
  container.AddComponent<Engine::UI::Canvas>().m_SortingOrder = kPopupOrder;
  container.AddComponent<Engine::UI::CanvasScaler>();
  // Switching off the container and not the root keeps the controller's object active while the
  // popup is closed.
  container.SetActive(false);
  controller.m_HideFeedbacks = &L::Switch(object, "HideFeedbacks", container, false);

  // Modal: the board below takes no touch while the popup is open.
  L::Backdrop(container, Palette::Hex(0x000000, 0.6F));
  SceneObject& card =
      L::Panel(container, "Card", kCentre, {0.0F, 0.0F}, {920.0F, 1000.0F}, Palette::kPanel, 48.0F).GetObject();
  // Made later than the hide feedback because its tween needs the card to exist.
  controller.m_ShowFeedbacks = &ShowFeedback(object, container, card);
  L::Label(card, "Title", "WELCOME BACK", 84.0F, Palette::kAccent, kTop, {0.0F, -100.0F}, {880.0F, 130.0F});
  controller.m_EarnedText = &L::CoinMark(
      L::Label(card, "EarnedText", "", 120.0F, Palette::kCoin, kCentre, {0.0F, 240.0F}, {840.0F, 170.0F}));
  controller.m_ContentText =
      &L::Label(card, "ContentText", "", 38.0F, Palette::kText, kCentre, {0.0F, 80.0F}, {840.0F, 130.0F});

  // Centred at -130 and 180 high, it covers -220 to -40 on the card; the claim button covers -430
  // to -270, which leaves a gap of 50.
  UI::CoreButton& yes = L::Appearing(
      L::Button(card, "OfflineMultiplyBtn", kCentre, {0.0F, -130.0F}, {680.0F, 180.0F}, Palette::kGood, "", 0.0F));
  L::OnClick(yes, controller, &Controllers::OfflineEarningController::OnClickButtonYes);
  L::Label(yes.GetObject(), "VideoIcon", "\u25B6", 64.0F, Palette::kText, {0.0F, 0.5F}, {90.0F, 0.0F},
           {100.0F, 120.0F});
  // 440 wide around +20, the amount covers -200 to 240 of a button reaching from -340 to 340, so
  // the left side stays free for the icon.
  controller.m_RwIncomeText = &L::CoinMark(
      L::Label(yes.GetObject(), "RwIncomeText", "", 80.0F, Palette::kText, kCentre, {20.0F, 0.0F}, {440.0F, 140.0F}));
  Engine::UI::Image& badge =
      L::Panel(yes.GetObject(), "MultiplierBadge", {1.0F, 1.0F}, {-20.0F, -10.0F}, {150.0F, 90.0F}, Palette::kCoin);
  // The badge lies over the button's corner; as a raycast target it would take touches meant for
  // the button.
  badge.m_RaycastTarget = false;
  controller.m_MultiplierText = &L::Label(badge.GetObject(), "MultiplierText", "", 56.0F, Palette::kPanel);
  controller.m_RewardedButton = &yes;

  UI::CoreButton& no = L::Appearing(
      L::Button(card, "OfflineClaimBtn", kCentre, {0.0F, -350.0F}, {560.0F, 160.0F}, Palette::kPanelLight, "", 0.0F));
  L::OnClick(no, controller, &Controllers::OfflineEarningController::OnClickButtonNo);
  L::Label(no.GetObject(), "Caption", "CLAIM", 40.0F, Palette::kTextDim, kCentre, {0.0F, 38.0F}, {520.0F, 56.0F});
  controller.m_IncomeText = &L::CoinMark(
      L::Label(no.GetObject(), "IncomeText", "", 56.0F, Palette::kText, kCentre, {0.0F, -24.0F}, {520.0F, 70.0F}));
  controller.m_NoThanksButton = &no;
}

}  // namespace Zarvo::Economy
