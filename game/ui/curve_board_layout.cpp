#include "game/ui/curve_board_layout.h"

#include <string>

#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/property_btn_unlock_curve.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using L = ScreenLayout;

constexpr int kCurveHudOrder = 7;  // over the game screen (5) and the duel (6), under the rival view
constexpr float kStripHeight = 270.0F;  // the strip over the banner where the upgrade cards stand
constexpr float kBannerHeight = 170.0F;
static_assert(CurveBoardLayout::kBottomBar == kBannerHeight + kStripHeight);
const glm::vec2 kCardSize{620.0F, 236.0F};
const glm::vec2 kPillSize{300.0F, 84.0F};
const glm::vec2 kPillAt{150.0F, 0.0F};  // right half of the card

// A price pill on the card's right: a coin and the price, in the look's colour.
SceneObject& PriceLook(SceneObject& _card, const char* _name, const glm::vec4& _color, PropertyBtn::Texts& _costs) {
  Engine::UI::Image& pill = L::Panel(_card, _name, Anchor::kCentre, kPillAt, kPillSize, _color);
  // The pill lies over the card's own image; keeping it out of raycasts leaves a press there to
  // the card.
  pill.m_RaycastTarget = false;
  L::Coin(pill.GetObject(), "Coin", {0.0F, 0.5F}, {44.0F, 0.0F}, 50.0F);
  // Each call adds its own label to the shared list, so the valid and the invalid pill both have a
  // cost text there and the price can be written to both.
  _costs.emplace_back(&L::Label(pill.GetObject(), "Cost", "0", 46.0F, Palette::kText, Anchor::kCentre, {28.0F, 0.0F},
                                {210.0F, 70.0F}));
  return pill.GetObject();
}

SceneObject& WordLook(SceneObject& _card, const char* _name, const glm::vec4& _color, const std::string& _word) {
  Engine::UI::Image& pill = L::Panel(_card, _name, Anchor::kCentre, kPillAt, kPillSize, _color);
  pill.m_RaycastTarget = false;
  L::Label(pill.GetObject(), "Text", _word, 40.0F, Palette::kText);
  return pill.GetObject();
}

}  // namespace

propertyBtn_UnlockCurve& CurveBoardLayout::Build(SceneObject& _levelRoot) {
  SceneObject& hud = _levelRoot.CreateChild("CurveHud");
  hud.AddComponent<Engine::UI::Canvas>().m_SortingOrder = kCurveHudOrder;
  hud.AddComponent<Engine::UI::CanvasScaler>();
  // The strip catches the finger, so that nothing under it is pressed.
  Engine::UI::Image& strip = L::Panel(hud, "Strip", Anchor::kBottom, {0.0F, kBannerHeight + 0.5F * kStripHeight},
                                      {1080.0F, kStripHeight}, Palette::kBackground, 0.0F);
  SceneObject& background =
      L::Panel(strip.GetObject(), "UnlockCurveBtn", Anchor::kCentre, {0.0F, 0.0F}, kCardSize, Palette::kPanel, 34.0F)
          .GetObject();
  auto& button = background.AddComponent<CoreButton>();
  button.m_TargetGraphic = background.GetComponent<Engine::UI::Image>();
  auto& card = background.AddComponent<propertyBtn_UnlockCurve>();
  card.m_Btn = &button;
  card.m_PropertyId = "UnlockCurve";
  card.m_PrettyValue = true;
  card.m_AutoUpdate = true;
  L::OnClick(button, static_cast<PropertyBtn&>(card), &PropertyBtn::OnClick);

  card.m_PropertyNameTexts.emplace_back(&L::Label(background, "Name", "NEW CURVE", 40.0F, Palette::kText,
                                                  Anchor::kCentre, {-150.0F, 36.0F}, {290.0F, 60.0F}));
  card.m_CountTexts.emplace_back(&L::Label(background, "Count", "0 / 0", 34.0F, Palette::kTextDim, Anchor::kCentre,
                                           {-150.0F, -30.0F}, {290.0F, 50.0F}));
  card.m_ValidState = &PriceLook(background, "ValidState", Palette::kGood, card.m_CostTexts);
  card.m_InValidState = &PriceLook(background, "InValidState", Palette::kDisabled, card.m_CostTexts);
  // A video opens the next curve, its price shown beside the offer.
  card.m_FreeState = &L::FreeOffer(background, Anchor::kCentre, kPillAt, kPillSize, card.m_CostTexts);
  card.m_FreeBtnMainBG = card.m_FreeState.Get()->GetComponent<Engine::UI::Image>();
  card.m_MaxState = &WordLook(background, "MaxState", Palette::kPanelLight, "ALL OPEN");
  card.SetStates(card.m_InValidState.Get());
  return card;
}

}  // namespace Zarvo::UI
