/*
 * Lays out the level screens in code: a builder creates its screen at a fixed drawing order, fills
 * the content root, and gives the screen pointers to the parts it drives and handlers for its
 * buttons. The two start screens share TapAnywhere, and the two end screens share EndCard,
 * CoinCounter and RewardFx, so a change to one of these helpers shows in both. On an end card the
 * counter has to be made before the coin flight, because the flight's target is worked out from
 * the counter's coin.
 */
#include "game/ui/level_screens.h"

#include <cmath>

#include <memory>

#include "engine/core/template.h"
#include "engine/ui/slider.h"
#include "game/data/local_variables.h"
#include "game/effects/object_pooler.h"
#include "game/effects/reward_animator.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/chance_meter.h"
#include "game/ui/completed_screen.h"
#include "game/ui/duel_screen.h"
#include "game/ui/failed_screen.h"
#include "game/ui/game_screen.h"
#include "game/ui/income_per_second.h"
#include "game/ui/joystick_screen.h"
#include "game/ui/level_hint.h"
#include "game/ui/splash_screen.h"
#include "game/ui/tap_to_play_screen.h"
#include "game/ui/view_screen.h"
#include "game/ui/wait_player_act_screen.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using L = ScreenLayout;

// Drawing order of the screen canvases; the HUD draws at 10, the ads above all of these.
constexpr int kJoystickOrder = 4;
// Duel and view lie below the HUD's 10, so the HUD is drawn over them.
constexpr int kDuelOrder = 6;
constexpr int kViewOrder = 8;
// The two tap-to-start screens share this order, as the completed and failed screens share the
// next one.
constexpr int kWaitOrder = 60;
constexpr int kEndOrder = 70;
// The highest order here, so the splash covers the other screens.
constexpr int kSplashOrder = 90;

using Anchor::kBottom;
using Anchor::kCentre;
using Anchor::kTop;
const glm::vec4 kDim = Palette::Hex(0x000000, 0.6F);

// The game's sign: a grey gear ring round a gold hub.
// The game's mark: a gear (teeth round a ring) with a coin for its hub.
void Logo(SceneObject& _parent, const glm::vec2& _position) {
  constexpr int kTeeth = 10;
  for (int i = 0; i < kTeeth; ++i) {
    // Ten teeth stand 36 degrees apart. Sine gives x and cosine y, so tooth 0 is straight up at
    // (0, 160) and tooth 1 follows clockwise at about (94, 129).
    const float degrees = 360.0F * static_cast<float>(i) / static_cast<float>(kTeeth);
    const float radians = glm::radians(degrees);
    // With a radius of 36, a tooth centred 160 out reaches from 124 to 196 and overlaps the ring's
    // edge at 150. Beyond a distance of 186 the teeth would come loose from the ring.
    const glm::vec2 at = _position + 160.0F * glm::vec2(std::sin(radians), std::cos(radians));
    // Round teeth: an interface box drawn turned would show its seam.
    Engine::UI::Image& tooth = L::Panel(_parent, "Tooth", kCentre, at, glm::vec2(72.0F), Palette::kStarter);
    tooth.m_Shape = Engine::UI::Image::Shape::Circle;
    // No piece of the sign takes raycasts, so on the start screens a tap on it is left to the
    // full-screen button behind.
    tooth.m_RaycastTarget = false;
  }
  Engine::UI::Image& ring = L::Panel(_parent, "Logo", kCentre, _position, glm::vec2(300.0F), Palette::kStarter);
  ring.m_Shape = Engine::UI::Image::Shape::Ring;
  ring.m_OutlineWidth = 70.0F;
  ring.m_RaycastTarget = false;
  Engine::UI::Image& hub = L::Panel(_parent, "Hub", kCentre, _position, glm::vec2(90.0F), Palette::kCoin);
  hub.m_Shape = Engine::UI::Image::Shape::Circle;
  hub.m_RaycastTarget = false;
}

// The big "tap to play" layer: a full-screen button, so a tap anywhere plays.
CoreButton& TapAnywhere(SceneObject& _content, const std::string& _buttonName, const std::string& _title) {
  Engine::UI::Image& backdrop = L::Backdrop(_content, Palette::Hex(0x000000, 0.45F));
  backdrop.GetObject().SetName(_buttonName);
  // The backdrop itself is the button and its target graphic, so the whole screen takes the tap;
  // the sign, title and prompt are children drawn on top of it.
  auto& button = backdrop.GetObject().AddComponent<CoreButton>();
  button.m_TargetGraphic = &backdrop;
  SceneObject& object = backdrop.GetObject();
  Logo(object, {0.0F, 520.0F});
  if (!_title.empty())
    L::Label(object, "Title", _title, 120.0F, Palette::kText, kCentre, {0.0F, 260.0F}, {1000.0F, 160.0F});
  Engine::UI::Image& pill = L::Panel(object, "Prompt", kCentre, {0.0F, -120.0F}, {720.0F, 170.0F}, Palette::kGood);
  pill.m_RaycastTarget = false;
  L::Label(pill.GetObject(), "Label", "TAP TO PLAY", 76.0F, Palette::kText);
  const std::string boardHint = "Merge gears, power the chain, earn coins";
  Engine::UI::Text& hint =
      L::Label(object, "Hint", boardHint, 44.0F, Palette::kTextDim, kCentre, {0.0F, -300.0F}, {1000.0F, 80.0F});
  auto& levelHint = hint.GetObject().AddComponent<LevelHint>();
  levelHint.m_Text = &hint;
  // LevelHint gets the gear board's text as well, since the label may come to hold another level
  // kind's hint.
  levelHint.m_BoardHint = boardHint;
  return button;
}

// A centred card for the end screens, with a title; returns the card.
SceneObject& EndCard(SceneObject& _content, const std::string& _title, const glm::vec4& _titleColor) {
  L::Backdrop(_content, kDim);
  SceneObject& card =
      L::Panel(_content, "Card", kCentre, {0.0F, 60.0F}, {920.0F, 1040.0F}, Palette::kPanel, 48.0F).GetObject();
  L::Label(card, "Title", _title, 84.0F, _titleColor, kTop, {0.0F, -110.0F}, {880.0F, 130.0F});
  return card;
}

// The player's coins on an end card: counted by the screen, not following the save data.
CurrencyBar& CoinCounter(SceneObject& _card, SceneObject*& _coin) {
  SceneObject& bar =
      L::Panel(_card, "CurrencyBar", kTop, {0.0F, -270.0F}, {520.0F, 120.0F}, Palette::kPanelLight).GetObject();
  // Handed back through the reference because RewardFx needs the icon's place to aim the flying
  // coins.
  _coin = &L::Coin(bar, "CoinIcon", {0.0F, 0.5F}, {64.0F, 0.0F}, 84.0F);
  Engine::UI::Text& text = L::Label(bar, "CoinText", "0", 64.0F, Palette::kText);
  // Stretched to the bar but 120 narrower, the text is 520 - 120 = 400 wide; the shift of 40 to
  // the right below moves it away from the coin at the left edge.
  text.GetObject().GetComponent<RectTransform>()->Stretch().m_SizeDelta = {-120.0F, 0.0F};
  text.GetObject().GetTransform().SetLocalPosition({40.0F, 0.0F, 0.0F});
  auto& currency = bar.AddComponent<CurrencyBar>();
  currency.m_CurrencyText = &text;
  currency.m_DataType = Data::PlayerDataType::Specific;
  currency.m_AutoUpdate = false;
  // Abbreviated as in the top bar: a whole number of many digits would run past the counter.
  currency.m_PrettyValue = true;
  currency.m_IncreaseSpeed = 1.0F;
  return currency;
}

// The flying coins of an end card: from the card's middle to the coin of its counter, with the
// level's coins counted up on the way.
Game::RewardAnimator& RewardFx(SceneObject& _card, const SceneObject& _coin) {
  SceneObject& fx = _card.CreateChild("RewardFx");
  fx.AddComponent<RectTransform>().Stretch();
  // Coins, spawn and target share this frame: the target sits where the counter's coin is drawn.
  // The counter hangs from the card's top edge and the coin from the counter's left edge.
  const SceneObject& bar = *_coin.GetParent();
  const glm::vec2 cardSize = _card.GetComponent<RectTransform>()->m_SizeDelta;
  const glm::vec2 barSize = bar.GetComponent<RectTransform>()->m_SizeDelta;
  const glm::vec2 barAt(bar.GetTransform().GetLocalPosition());
  const glm::vec2 coinAt(_coin.GetTransform().GetLocalPosition());
  SceneObject& spawn = L::Place(fx, "SpawnPoint", kCentre, {0.0F, -40.0F}, glm::vec2(10.0F));
  // For the sizes used here, x = 0 - 260 + 64 = -196 (half the bar's 520, then the icon's inset)
  // and y = 520 - 270 + 0 = 250 (half the card's 1040, then the bar's drop). Because it is
  // computed, a new layout of the counter carries the target along.
  SceneObject& target =
      L::Place(fx, "TargetPoint", kCentre,
               {barAt.x - 0.5F * barSize.x + coinAt.x, 0.5F * cardSize.y + barAt.y + coinAt.y}, glm::vec2(10.0F));
  Engine::UI::Text& amount =
      L::CoinMark(L::Label(fx, "RewardAmount", "", 110.0F, Palette::kCoin, kCentre, {0.0F, 90.0F}, {800.0F, 150.0F}));

  // The recipe captures nothing, so it stays valid after this function returns, whenever a coin is
  // made from it.
  auto coin = std::make_shared<Engine::Template>("RewardCoin", [](SceneObject& _root) {
    _root.AddComponent<RectTransform>().Place(kCentre, {0.0F, 0.0F}, glm::vec2(76.0F));
    auto& disc = _root.AddComponent<Engine::UI::Image>();
    disc.m_Shape = Engine::UI::Image::Shape::Circle;
    disc.SetColor(Palette::kCoin);
    disc.m_RaycastTarget = false;
    SceneObject& rim = _root.CreateChild("Rim");
    rim.AddComponent<RectTransform>().Stretch(9.0F);
    auto& ring = rim.AddComponent<Engine::UI::Image>();
    ring.m_Shape = Engine::UI::Image::Shape::Ring;
    ring.m_OutlineWidth = 5.0F;
    ring.SetColor(Palette::kCoinRim);
    ring.m_RaycastTarget = false;
  });
  SceneObject& poolObject = fx.CreateChild("CoinPool");
  auto& pool = poolObject.AddComponent<Game::ObjectPooler>();
  pool.ObjectToPool = coin;
  pool.PoolSize = 12;
  // The pool's own object has no RectTransform; coins are parented to fx instead, so that their
  // positions compare directly with the spawn and target points.
  pool.m_PoolParent = &fx;

  auto& animator = fx.AddComponent<Game::RewardAnimator>();
  animator.m_SpawnPoint = &spawn;
  animator.m_TargetPoint = &target;
  animator.m_Pool = &pool;
  animator.m_CurrencyAmountText = &amount;
  animator.m_SpawnRadius = 220.0F;
  animator.m_CurrencyUpdateDelay = 0.3F;
  return animator;
}

}  // namespace

void LevelScreens::Build(SceneObject& _root) {
  BuildJoystick(_root);
  BuildGame(_root);
  BuildDuel(_root);
  BuildView(_root);
  BuildTutorial(_root);
  BuildTapToPlay(_root);
  BuildWaitPlayerAct(_root);
  BuildCompleted(_root);
  BuildFailed(_root);
  BuildSplash(_root);
}

SplashScreen& LevelScreens::BuildSplash(SceneObject& _root) {
  auto& screen = L::CreateScreen<SplashScreen>(_root, "SplashScreen", kSplashOrder);
  SceneObject& content = *screen.GetContentRoot();
  L::Backdrop(content, Palette::kBackground);
  Logo(content, {0.0F, 260.0F});
  L::Label(content, "Title", "ZARVO GEARS", 120.0F, Palette::kText, kCentre, {0.0F, -10.0F}, {1000.0F, 160.0F});

  auto& slider = L::ProgressBar(content, "LoadingSlider", kBottom, {0.0F, 420.0F}, {700.0F, 40.0F},
                                Palette::kPanelLight, Palette::kCoin);
  L::Label(content, "Loading", "Loading...", 44.0F, Palette::kTextDim, kBottom, {0.0F, 500.0F}, {700.0F, 70.0F});
  screen.m_LoadingSlider = &slider;
  return screen;
}

void LevelScreens::BuildTapToPlay(SceneObject& _root) {
  auto& screen = L::CreateScreen<TapToPlayScreen>(_root, "TapToPlayScreen", kWaitOrder);
  // Same look as the waiting screen; the button names differ, so that input scripts can tell the
  // two apart.
  L::OnClick(TapAnywhere(*screen.GetContentRoot(), "TapToPlayBtn", "ZARVO GEARS"), screen,
             &TapToPlayScreen::OnClickPlayBtn);
}

void LevelScreens::BuildWaitPlayerAct(SceneObject& _root) {
  auto& screen = L::CreateScreen<WaitPlayerActScreen>(_root, "WaitPlayerActScreen", kWaitOrder);
  L::OnClick(TapAnywhere(*screen.GetContentRoot(), "PlayBtn", "ZARVO GEARS"), screen,
             &WaitPlayerActScreen::OnClickPlayBtn);
}

void LevelScreens::BuildJoystick(SceneObject& _root) {
  // No joystick on the gear board: an empty layer that catches nothing.
  L::CreateScreen<JoystickScreen>(_root, "JoystickScreen", kJoystickOrder);
}

CompletedScreen& LevelScreens::BuildCompleted(SceneObject& _root) {
  auto& screen = L::CreateScreen<CompletedScreen>(_root, "CompletedScreen", kEndOrder);
  SceneObject& card = EndCard(*screen.GetContentRoot(), "LEVEL COMPLETE", Palette::kGood);
  // Null until CoinCounter fills it in, so the next two lines must keep their order: RewardFx is
  // given the dereferenced pointer.
  SceneObject* coin = nullptr;
  screen.m_CurrencyBar = &CoinCounter(card, coin);
  screen.m_RewardAnimator = &RewardFx(card, *coin);
  screen.m_ChanceMeter = &BuildChanceMeter(card);
  SceneObject& box = L::Place(card, "RewardBox", kBottom, {0.0F, 130.0F}, {840.0F, 180.0F});
  L::OnClick(L::Appearing(L::Button(box, "NextBtn", kCentre, {0.0F, 0.0F}, {620.0F, 170.0F}, Palette::kGood, "NEXT", 76.0F)), screen,
             &CompletedScreen::OnClickNextBtn);
  screen.m_RewardBox = &box;
  // A launch build offers its own way on, outside the reward box.
  const auto* variables = Data::LocalVariables::Instance();
  // Read once, while the screen is built: a production type changed later adds no button, and
  // without a LocalVariables object only the button in the box exists.
  if (variables != nullptr && variables->m_ProductionType == Data::LocalVariables::ProductionType::Launch)
    L::OnClick(
        L::Appearing(L::Button(card, "LaunchNextBtn", kBottom, {0.0F, 130.0F}, {620.0F, 170.0F}, Palette::kGood, "NEXT", 76.0F)),
        screen, &CompletedScreen::OnClickNextBtn);
  return screen;
}

FailedScreen& LevelScreens::BuildFailed(SceneObject& _root) {
  auto& screen = L::CreateScreen<FailedScreen>(_root, "FailedScreen", kEndOrder);
  SceneObject& card = EndCard(*screen.GetContentRoot(), "LEVEL FAILED", Palette::kBad);
  SceneObject* coin = nullptr;
  screen.m_CurrencyBar = &CoinCounter(card, coin);
  screen.m_RewardAnimator = &RewardFx(card, *coin);
  // The box spans 30 to 410 above the card's bottom edge. Inside it the return button is centred
  // at 410 - 90 = 320 and RESTART at 30 + 80 = 110, which leaves 50 free between their edges at
  // 235 and 185.
  SceneObject& box = L::Place(card, "RewardBox", kBottom, {0.0F, 220.0F}, {840.0F, 380.0F});
  CoreButton& revive = L::Appearing(L::Button(box, "ReturnBtn", kTop, {0.0F, -90.0F}, {620.0F, 170.0F},
                                              Palette::kAccent, std::string(FailedScreen::kReturnCaption), 70.0F));
  L::OnClick(revive, screen, &FailedScreen::OnClickReturnBtn);
  screen.m_BtnReturn = &revive;
  // The caption is looked up by its child name on the finished button; if there is no such child,
  // m_ReturnCaption stays as it was.
  if (SceneObject* label = revive.GetObject().FindChild("Label"))
    screen.m_ReturnCaption = label->GetComponent<Engine::UI::Text>();
  L::OnClick(
      L::Appearing(L::Button(box, "RestartBtn", kBottom, {0.0F, 80.0F}, {620.0F, 150.0F}, Palette::kPanelLight, "RESTART", 60.0F)),
      screen, &FailedScreen::OnClickRestartBtn);
  screen.m_RewardBox = &box;
  return screen;
}

void LevelScreens::BuildDuel(SceneObject& _root) {
  auto& screen = L::CreateScreen<DuelScreen>(_root, "DuelScreen", kDuelOrder);
  // The arena shows the sides; the screen only tells how to play, above the ad banner.
  L::Label(*screen.GetContentRoot(), "Hint", "TAP ANYWHERE TO SPEED UP YOUR GEARS", 40.0F, Palette::kTextDim, kBottom,
           {0.0F, 215.0F}, {1000.0F, 60.0F});
}

void LevelScreens::BuildView(SceneObject& _root) {
  auto& screen = L::CreateScreen<ViewScreen>(_root, "ViewScreen", kViewOrder);
  SceneObject& content = *screen.GetContentRoot();
  Engine::UI::Image& banner = L::Panel(content, "Banner", kTop, {0.0F, -340.0F}, {620.0F, 110.0F}, Palette::kPanel);
  banner.m_RaycastTarget = false;
  L::Label(banner.GetObject(), "Label", "RIVAL'S BOARD", 60.0F, Palette::kText);
  // What the rival's board brings in, as the HUD shows the player's.
  Engine::UI::Image& income = L::Panel(content, "Income", kBottom, {0.0F, 470.0F}, {300.0F, 76.0F}, Palette::kPanel);
  income.m_RaycastTarget = false;
  auto& rate = income.GetObject().AddComponent<IncomePerSecond>();
  // Makes the label read the rival's income; left at its default of false it would show the
  // player's own.
  rate.m_ViewMode = true;
  // This text stays until an income is found, since UpdateIncome leaves the label alone while
  // there is none.
  rate.m_Text = &L::Label(income.GetObject(), "Text", "0.0/s", 44.0F, Palette::kCoin);
  L::OnClick(
      L::Button(content, "CloseBtn", kBottom, {0.0F, 300.0F}, {560.0F, 160.0F}, Palette::kPanelLight, "CLOSE", 70.0F),
      screen, &ViewScreen::OnClickClose);
}

}  // namespace Zarvo::UI
