/*
 * Builds the objects of the interface scene in code: its camera, the canvas root with the level
 * screens, and a HUD of coins, level, income, ranks, shop and settings. Small helpers make the
 * recurring pieces (text, rounded panel, symbol button, off mark), and the main function places
 * them and hands their pointers to the UI components that drive them. The level screens come
 * first, because later steps search the root for their upgrade cards and game screens to link them
 * with HUD pieces. The scene also gives the popup queue a test that tells whether a panel or a
 * tutorial step occupies the player.
 */
#include "game/scenes/ui_scene_builder.h"

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/pop_up_queue.h"
#include "game/kit/core_button.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/currency_bar.h"
#include "game/ui/edit_name_panel.h"
#include "game/ui/game_screen.h"
#include "game/ui/income_per_second_for_gear.h"
#include "game/ui/level_bar.h"
#include "game/ui/level_screens.h"
#include "game/ui/property_btn.h"
#include "game/ui/rank_ladder_layout.h"
#include "game/ui/rank_panel.h"
#include "game/ui/settings_bar.h"
#include "game/ui/shop_layout.h"
#include "game/ui/shop_screen.h"
#include "game/ui/tutorial_controller.h"

namespace Zarvo::Game {

namespace {

namespace Palette = UI::Palette;
using Engine::SceneObject;
using Engine::UI::RectTransform;

// The text fills its parent until a caller places it anew through the returned reference. It takes
// no raycasts, so a label on a button leaves the tap to the button's own image.
Engine::UI::Text& AddText(SceneObject& _parent, const std::string& _name, const std::string& _text, float _size,
                          const glm::vec4& _color) {
  SceneObject& object = _parent.CreateChild(_name);
  object.AddComponent<RectTransform>().Stretch();
  auto& text = object.AddComponent<Engine::UI::Text>();
  text.SetText(_text);
  text.SetFontSize(_size);
  text.SetColor(_color);
  text.m_Bold = true;
  text.m_RaycastTarget = false;
  return text;
}

// The position is that of the panel's centre, measured from the anchor point: anchor {0.5, 1} with
// y -110 is 110 below the middle of the top edge. The corner radius is half the shorter side, so
// 400 by 120 gets 60 and becomes a pill, while 110 by 110 gets 55 and becomes a disc. Callers that
// want another outline change the image afterwards.
SceneObject& AddPanel(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                      const glm::vec2& _position, const glm::vec2& _size, const glm::vec4& _color) {
  SceneObject& object = _parent.CreateChild(_name);
  object.AddComponent<RectTransform>().Place(_anchor, _position, _size);
  auto& image = object.AddComponent<Engine::UI::Image>();
  image.SetColor(_color);
  image.m_CornerRadius = 0.5F * std::min(_size.x, _size.y);
  return object;
}

// A round button with a symbol; _symbolScale is the symbol's height over the button's.
UI::CoreButton& AddButton(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                          const glm::vec2& _position, const glm::vec2& _size, const std::string& _symbol,
                          float _symbolScale) {
  // AddPanel has already put an Image on the object, which is why GetComponent can supply the
  // button's target graphic here. The symbol's font size follows the height: scale 0.6 on a 110
  // high button gives 66.
  SceneObject& object = AddPanel(_parent, _name, _anchor, _position, _size, Palette::kPanelLight);
  auto& button = object.AddComponent<UI::CoreButton>();
  button.m_TargetGraphic = object.GetComponent<Engine::UI::Image>();
  AddText(object, "Label", _symbol, _symbolScale * _size.y, Palette::kText);
  return button;
}

// Laid over a switch while it is off: a red ring with a slash across it.
SceneObject& AddOffMark(UI::CoreButton& _button) {
  SceneObject& off = _button.GetObject().CreateChild("Off");
  off.AddComponent<RectTransform>().Stretch(6.0F);
  auto& ring = off.AddComponent<Engine::UI::Image>();
  ring.m_Shape = Engine::UI::Image::Shape::Ring;
  ring.m_OutlineWidth = 8.0F;
  ring.SetColor(Palette::kBad);
  // Neither the ring nor the slash takes raycasts; otherwise the mark would catch the tap meant to
  // turn the switch on again.
  ring.m_RaycastTarget = false;
  SceneObject& slash = off.CreateChild("Slash");
  slash.AddComponent<RectTransform>().Place({0.5F, 0.5F}, {0.0F, 0.0F}, {8.0F, 84.0F});
  slash.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 45.0F});
  auto& line = slash.AddComponent<Engine::UI::Image>();
  line.SetColor(Palette::kBad);
  line.m_RaycastTarget = false;
  return off;
}

// The player is busy with this scene: a panel is open (rank ladder, shop, settings, the name
// editor) or a step of the first-play tutorial is under way. Popups and the interstitials of the
// cadence wait while it holds.
bool IsInterfaceBusy(Engine::World& _world) {
  // The rank panel and the shop are reached through their instances, which may be null and then
  // count as closed.
  if (const UI::RankPanel* rank = UI::RankPanel::Instance(); rank != nullptr && rank->IsShown()) return true;
  if (const UI::ShopScreen* shop = UI::ShopScreen::Instance();
      shop != nullptr && shop->m_State == UI::ShopScreen::State::Shown)
    return true;
  for (const UI::SettingsBar* settings : _world.FindAllOfType<UI::SettingsBar>())
    if (settings->IsShown()) return true;
  // The name editor counts as open by its container's own active flag, not by the component's
  // existence. A container that is not set counts as closed.
  for (const UI::EditNamePanel* name : _world.FindAllOfType<UI::EditNamePanel>())
    if (const SceneObject* container = name->m_Container.Get(); container != nullptr && container->IsActiveSelf())
      return true;
  return UI::TutorialController::IsUnderWay(_world);
}

}  // namespace

// The order matters: LevelScreens::Build must run before the searches for cards and game screens
// below, or they find nothing to link. The busy test is a plain function that looks panels up when
// called, so it keeps no pointer into this scene.
void BuildInterfaceScene(Engine::Scene& _scene) {
  // Popups wait while the player is busy with a panel or a tutorial step of this scene.
  UI::PopUpQueue::Of(_scene.GetWorld()).m_IsInterfaceBusy = &IsInterfaceBusy;
  SceneObject& cameraObject = _scene.CreateObject("UICamera");
  cameraObject.SetTag("UICamera");
  cameraObject.AddComponent<Engine::Camera>(Engine::Camera::Kind::Interface);

  SceneObject& root = _scene.CreateObject("Canvas");
  UI::LevelScreens::Build(root);
  SceneObject& hud = root.CreateChild("GameHud");
  hud.AddComponent<Engine::UI::Canvas>().m_SortingOrder = 10;
  hud.AddComponent<Engine::UI::CanvasScaler>();

  // The board slides under the top bar as it widens: a strip keeps the bar's numbers on a plain ground.
  SceneObject& strip = hud.CreateChild("TopStrip");
  // Centred 140 below the top edge and 280 high, the strip covers the top 280 units. The lowest
  // pill on it, centred at 230 and 76 high, ends at 268, so a pill moved further down needs a
  // taller strip.
  strip.AddComponent<RectTransform>().Place({0.5F, 1.0F}, {0.0F, -140.0F}, {1080.0F, 280.0F});
  auto& stripImage = strip.AddComponent<Engine::UI::Image>();
  stripImage.SetColor(Palette::kBackground);
  stripImage.m_RaycastTarget = true;  // a tap on the bar is not a tap on the board under it

  // Along the top, in reference pixels of 1080 across: the level (30 to 290), the coins (340 to 740)
  // with the income per second below them, the settings button (915 to 1025).
  SceneObject& coins = AddPanel(hud, "CurrencyBar", {0.5F, 1.0F}, {0.0F, -110.0F}, {400.0F, 120.0F}, Palette::kPanel);
  SceneObject& coinIcon = AddPanel(coins, "CoinIcon", {0.0F, 0.5F}, {60.0F, 0.0F}, {84.0F, 84.0F}, Palette::kCoin);
  coinIcon.GetComponent<Engine::UI::Image>()->m_Shape = Engine::UI::Image::Shape::Circle;
  auto& coinText = AddText(coins, "CoinText", "0", 64.0F, Palette::kText);
  // The icon covers 18 to 102 of the bar's 400 units. The text is made 120 narrower, 280 wide, and
  // then shifted 40 to the right, so it starts about where the icon ends and leaves 20 free at the
  // right.
  coinText.GetObject().GetComponent<RectTransform>()->Stretch().m_SizeDelta = {-120.0F, 0.0F};
  coinText.GetObject().GetTransform().SetLocalPosition({40.0F, 0.0F, 0.0F});
  // Every purchase on an upgrade card flashes the coin bar too.
  auto& coinFlash = coins.CreateChild("Flash");
  coinFlash.AddComponent<RectTransform>().Stretch();
  auto& coinFlashImage = coinFlash.AddComponent<Engine::UI::Image>();
  // Zero alpha keeps the overlay unseen until a purchase sequence flashes it. Its radius of 60
  // equals the one AddPanel works out for the 120 high bar, so the two outlines match.
  coinFlashImage.SetColor(Palette::Hex(0xFFC93C, 0.0F));
  coinFlashImage.m_CornerRadius = 60.0F;
  coinFlashImage.m_RaycastTarget = false;
  std::vector<UI::PropertyBtn*> cards;
  root.GetComponentsInChildren<UI::PropertyBtn>(cards, true);
  // A card without a purchase sequence is skipped. The others all share this one overlay image.
  for (UI::PropertyBtn* card : cards)
    if (Engine::FeedbackSequence* purchase = card->m_PurchaseFeedbacks.Get())
      UI::ScreenLayout::AddFlash(*purchase, coinFlashImage, 0.45F);
  auto& currency = coins.AddComponent<UI::CurrencyBar>();
  currency.m_CurrencyText = &coinText;
  currency.m_PrettyValue = true;
  currency.m_IncreaseSpeed = 0.25F;

  SceneObject& level = AddPanel(hud, "LevelBar", {0.0F, 1.0F}, {160.0F, -110.0F}, {260.0F, 100.0F}, Palette::kPanel);
  auto& levelText = AddText(level, "LevelText", "Level 1", 48.0F, Palette::kText);
  level.AddComponent<UI::LevelBar>().m_LevelText = &levelText;
  SceneObject& income =
      AddPanel(hud, "IncomePerSecond", {0.5F, 1.0F}, {0.0F, -230.0F}, {300.0F, 76.0F}, Palette::kPanel);
  auto& incomeText = AddText(income, "IncomeText", "0.0/s", 44.0F, Palette::kCoin);
  income.AddComponent<IncomePerSecondForGear>().m_Text = &incomeText;
  std::vector<UI::GameScreen*> gameScreens;
  root.GetComponentsInChildren<UI::GameScreen>(gameScreens, true);
  // The income pill is a single HUD object, so each game screen gets a reference to the same one
  // instead of a copy.
  for (UI::GameScreen* screen : gameScreens) screen->m_UpgradePieces.emplace_back(&income);
  // In its place where a level has no board (the runner): the coins this level has picked up.
  SceneObject& levelCoins =
      AddPanel(hud, "LevelCoins", {0.5F, 1.0F}, {0.0F, -230.0F}, {300.0F, 76.0F}, Palette::kPanel);
  auto& levelCoinsBar = levelCoins.AddComponent<UI::CurrencyBar>();
  // The component keeps the text that CoinMark returns, not the one passed in, so the call must
  // stay inside this assignment.
  levelCoinsBar.m_CurrencyText = &UI::ScreenLayout::CoinMark(AddText(levelCoins, "Text", "0", 44.0F, Palette::kCoin));
  // This bar reads TempData, which sets it apart from the coin bar above, whose data type is left
  // at its default.
  levelCoinsBar.m_DataType = Data::PlayerDataType::TempData;
  levelCoinsBar.m_PrettyValue = true;
  levelCoinsBar.m_IncreaseSpeed = 0.5F;
  // It has the same anchor, position and size as the income pill, so the two would overlap if both
  // were active. It starts hidden, and the game screens hold both through separate lists.
  levelCoins.SetActive(false);
  for (UI::GameScreen* screen : gameScreens) screen->m_LevelCoinPieces.emplace_back(&levelCoins);
  // The rank bar goes into the HUD, but its panel goes directly below the root, beside the HUD and
  // not inside its canvas.
  UI::RankLadderLayout::BuildBar(hud);
  UI::RankLadderLayout::BuildPanel(root);
  UI::ShopLayout::Build(root, hud);

  // Settings: a button top right that opens a panel with the two switches, each with its name; a
  // tap anywhere outside the panel closes it.
  SceneObject& settings = hud.CreateChild("SettingsBar");
  settings.AddComponent<RectTransform>().Stretch();
  auto& bar = settings.AddComponent<UI::SettingsBar>();
  auto& open =
      AddButton(settings, "SettingsButton", {1.0F, 1.0F}, {-110.0F, -110.0F}, {110.0F, 110.0F}, "\u2699", 0.6F);
  SceneObject& outside = settings.CreateChild("SettingsOutside");
  outside.AddComponent<RectTransform>().Stretch();
  auto& dim = outside.AddComponent<Engine::UI::Image>();
  dim.SetColor(Palette::Hex(0x000000, 0.35F));
  auto& close = outside.AddComponent<UI::CoreButton>();
  close.m_TargetGraphic = &dim;
  // The dimmed area is itself the button's graphic, so a different pressed colour would make the
  // whole backdrop change under the finger.
  close.m_Colors.m_PressedColor = close.m_Colors.m_NormalColor;
  outside.SetActive(false);
  // On a 1080 wide canvas the panel spans 710 to 1050 across and 190 to 490 down. The settings
  // button ends at 165, which leaves a gap of 25 between them.
  SceneObject& panel =
      AddPanel(settings, "SettingsPanel", {1.0F, 1.0F}, {-200.0F, -340.0F}, {340.0F, 300.0F}, Palette::kPanel);
  // Replaces the radius from AddPanel, which would be 150 for a panel 300 high.
  panel.GetComponent<Engine::UI::Image>()->m_CornerRadius = 40.0F;
  auto& sound = AddButton(panel, "SoundButton", {0.0F, 1.0F}, {80.0F, -80.0F}, {100.0F, 100.0F}, "\u266A", 0.5F);
  auto& haptic = AddButton(panel, "HapticButton", {0.0F, 0.0F}, {80.0F, 80.0F}, {100.0F, 100.0F}, "\u2248", 0.5F);
  // Place overrides the stretch set by AddText. The label runs from 140 to 330 in the 340 wide
  // panel, 10 clear of the switch, which ends at 130.
  AddText(panel, "SoundLabel", "SOUND", 38.0F, Palette::kText).GetObject().GetComponent<RectTransform>()->Place(
      {0.0F, 1.0F}, {235.0F, -80.0F}, {190.0F, 80.0F});
  AddText(panel, "HapticLabel", "HAPTICS", 38.0F, Palette::kText).GetObject().GetComponent<RectTransform>()->Place(
      {0.0F, 0.0F}, {235.0F, 80.0F}, {190.0F, 80.0F});
  bar.m_SoundDisableIcon = &AddOffMark(sound);
  bar.m_HapticDisableIcon = &AddOffMark(haptic);
  // Panel and backdrop both start inactive, matching the closed state that the hide sequence below
  // restores.
  panel.SetActive(false);
  auto& show = settings.AddComponent<Engine::FeedbackSequence>();
  // Show and hide must list the same objects. One missing from the hide list would stay on screen
  // after closing, and a backdrop left behind would go on covering the HUD.
  for (SceneObject* shown : {&outside, &panel}) {
    auto& showStep = show.AddStep<Engine::FeedbackSetActive>();
    showStep.m_TargetObject = shown;
    showStep.m_StateOnPlay = Engine::FeedbackSetActive::State::Active;
  }
  // The hide sequence sits on a child of the settings object, outside the two objects it switches
  // off, so playing it does not deactivate its own holder.
  SceneObject& hideHolder = settings.CreateChild("HideFeedback");
  auto& hide = hideHolder.AddComponent<Engine::FeedbackSequence>();
  for (SceneObject* hidden : {&outside, &panel}) {
    auto& hideStep = hide.AddStep<Engine::FeedbackSetActive>();
    hideStep.m_TargetObject = hidden;
    hideStep.m_StateOnPlay = Engine::FeedbackSetActive::State::Inactive;
  }
  bar.m_ShowFeedback = &show;
  bar.m_HideFeedback = &hide;
  // The callbacks capture this reference and test it before use, so a click does nothing once the
  // bar is gone.
  Engine::Ref<UI::SettingsBar> barRef(&bar);
  open.m_OnClick.Connect(&bar, [barRef] {
    if (barRef) barRef->OnClickBtn();
  });
  close.m_OnClick.Connect(&bar, [barRef] {
    // Opening and closing go through the same OnClickBtn. The IsShown test makes sure that a tap
    // on the backdrop can close the panel but not open it.
    if (barRef && barRef->IsShown()) barRef->OnClickBtn();
  });
  sound.m_OnClick.Connect(&bar, [barRef] {
    if (barRef) barRef->OnClickBtnSound();
  });
  haptic.m_OnClick.Connect(&bar, [barRef] {
    if (barRef) barRef->OnClickBtnHaptic();
  });
}

}  // namespace Zarvo::Game
