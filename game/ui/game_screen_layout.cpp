#include <string>

#include "engine/ui/layout_group.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/boost_layout.h"
#include "game/ui/duel_button.h"
#include "game/ui/game_screen.h"
#include "game/ui/level_screens.h"
#include "game/ui/property_btn_add.h"
#include "game/ui/property_btn_income.h"
#include "game/ui/property_btn_offline.h"
#include "game/ui/property_btn_speed.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using L = ScreenLayout;

constexpr int kGameOrder = 5;
// The upgrade cards stand on the strip kept for the banner (170 high).
constexpr float kBarBottom = 186.0F;
const glm::vec2 kCardSize{248.0F, 236.0F};
constexpr float kCardGap = 14.0F;

using Anchor::kBottom;
using Anchor::kCentre;
using Anchor::kTop;

// One look of a card: a pill at its foot.
SceneObject& Look(SceneObject& _card, const std::string& _name, const glm::vec4& _color, const std::string& _label,
                  bool _coin, PropertyBtn::Texts* _costTexts) {
  Engine::UI::Image& pill = L::Panel(_card, _name, kBottom, {0.0F, 46.0F}, {222.0F, 76.0F}, _color);
  pill.m_RaycastTarget = false;
  SceneObject& object = pill.GetObject();
  Engine::UI::Text& text = L::Label(object, "Text", _label, 44.0F, Palette::kText);
  if (_coin) {
    L::Coin(object, "Coin", {0.0F, 0.5F}, {36.0F, 0.0F}, 44.0F);
    text.GetObject().GetTransform().SetLocalPosition({20.0F, 0.0F, 0.0F});
  }
  if (_costTexts != nullptr) _costTexts->emplace_back(&text);
  return object;
}

SceneObject& FreeLook(SceneObject& _card, PropertyBtn::Texts& _costTexts) {
  return L::FreeOffer(_card, kBottom, {0.0F, 46.0F}, {222.0F, 76.0F}, _costTexts);
}

// A card selling one upgrade: name and level at the top, the effect in the middle, the price
// (or the free offer, or "MAX") at the foot.
template <class T>
T& Card(SceneObject& _bar, int _slot, const std::string& _name, const std::string& _title,
        const std::string& _propertyId) {
  const float step = kCardSize.x + kCardGap;
  const float x = (static_cast<float>(_slot) - 1.5F) * step;
  Engine::UI::Image& background = L::Panel(_bar, _name, kCentre, {x, 0.0F}, kCardSize, Palette::kPanel, 34.0F);
  SceneObject& card = background.GetObject();
  auto& button = card.AddComponent<CoreButton>();
  button.m_TargetGraphic = &background;
  auto& property = card.AddComponent<T>();
  property.m_Btn = &button;
  property.m_PropertyId = _propertyId;
  property.m_PrettyValue = true;
  property.m_AutoUpdate = true;
  L::OnClick(button, static_cast<PropertyBtn&>(property), &PropertyBtn::OnClick);

  property.m_PropertyNameTexts.emplace_back(
      &L::Label(card, "Name", _title, 36.0F, Palette::kText, kTop, {0.0F, -34.0F}, {230.0F, 50.0F}));
  property.m_LevelTexts.emplace_back(
      &L::Label(card, "Level", "Level 1", 28.0F, Palette::kTextDim, kTop, {0.0F, -70.0F}, {230.0F, 36.0F}));

  property.m_ValidState = &Look(card, "ValidState", Palette::kGood, "0", true, &property.m_CostTexts);
  property.m_InValidState = &Look(card, "InValidState", Palette::kDisabled, "0", true, &property.m_CostTexts);
  SceneObject& free = FreeLook(card, property.m_CostTexts);
  property.m_FreeState = &free;
  property.m_FreeBtnMainBG = free.GetComponent<Engine::UI::Image>();
  property.m_MaxState = &Look(card, "MaxState", Palette::kPanelLight, "MAX", false, nullptr);
  property.SetStates(property.m_InValidState.Get());
  // A purchase lights the card up for a moment (the interface adds the coin bar's flash).
  Engine::UI::Image& flash = L::Panel(card, "Flash", kCentre, {0.0F, 0.0F}, kCardSize, Palette::Hex(0xFFFFFF, 0.0F), 34.0F);
  flash.m_RaycastTarget = false;
  auto& purchase = card.CreateChild("PurchaseFeedbacks").AddComponent<Engine::FeedbackSequence>();
  L::AddFlash(purchase, flash);
  property.m_PurchaseFeedbacks = &purchase;
  return property;
}

// The effect of a ranged upgrade: "from > to" in the middle of the card, each with its unit (a
// longer unit takes a smaller font to stay inside its half). A value that grows more digits than
// its half holds is drawn smaller, so the two never run into each other or the arrow.
void Range(PropertyBtn_Income& _property, const std::string& _suffix, float _fontSize = 38.0F) {
  SceneObject& card = _property.GetObject();
  _property.m_ValuePrefix.clear();
  _property.m_ValueSuffix = _suffix;
  SceneObject& middle = L::Place(card, "Range", kCentre, {0.0F, -4.0F}, {230.0F, 60.0F});
  Engine::UI::Text& from =
      L::Label(middle, "From", "", _fontSize, Palette::kText, {0.0F, 0.5F}, {50.0F, 0.0F}, {100.0F, 60.0F});
  L::Label(middle, "Arrow", "\u25B8", 34.0F, Palette::kTextDim, kCentre, {0.0F, 0.0F}, {30.0F, 60.0F});
  Engine::UI::Text& to =
      L::Label(middle, "To", "", _fontSize, Palette::kGood, {1.0F, 0.5F}, {-50.0F, 0.0F}, {100.0F, 60.0F});
  for (Engine::UI::Text* value : {&from, &to}) value->m_ShrinkToFit = true;
  _property.m_ValueFroms.emplace_back(&from);
  _property.m_ValueTos.emplace_back(&to);
}

void UpgradeBar(SceneObject& _content, GameScreen& _screen) {
  SceneObject& bar = L::Place(_content, "UpgradeBar", kBottom, {0.0F, kBarBottom + 0.5F * kCardSize.y},
                              {4.0F * kCardSize.x + 3.0F * kCardGap, kCardSize.y});
  // The cards a level offers stand side by side in the middle (all four fill the bar).
  auto& row = bar.AddComponent<Engine::UI::HorizontalLayoutGroup>();
  row.m_Spacing = kCardGap;
  row.m_ChildAlignment = Engine::UI::LayoutGroup::Alignment::MiddleCenter;
  auto& add = Card<PropertyBtn_Add>(bar, 0, "AddBtn", "GEAR", "Add");
  // The gear it buys: its colour and level, and in words.
  SceneObject& skin = L::Place(add.GetObject(), "Skin", kCentre, {-62.0F, -4.0F}, glm::vec2(56.0F));
  add.m_SkinContainers.emplace_back(&skin);
  add.m_ValueTexts.emplace_back(
      &L::Label(add.GetObject(), "Gear", "", 26.0F, Palette::kText, kCentre, {32.0F, -4.0F}, {140.0F, 60.0F}));
  Range(Card<PropertyBtn_Income>(bar, 1, "IncomeBtn", "INCOME", "Income"), "%");
  Range(Card<PropertyBtn_Speed>(bar, 2, "SpeedBtn", "SPEED", "Speed"), "\u00B0/s", 28.0F);
  Range(Card<PropertyBtn_Offline>(bar, 3, "OfflineBtn", "OFFLINE", "OfflineEarning"), "%");
  for (std::size_t i = 0; i < bar.GetChildCount(); ++i)
    if (auto* property = bar.GetChild(i).GetComponent<PropertyBtn>()) _screen.m_UpgradeCards.emplace_back(property);
}

// What the board's marks mean, in one line over the cards: a slot's blue corner dot (powered), its
// orange one (the next slot of the chain: a gear there turns) and the row badges.
void Legend(SceneObject& _content) {
  SceneObject& legend =
      L::Place(_content, "Legend", kBottom, {0.0F, kBarBottom + kCardSize.y + 30.0F}, {1040.0F, 44.0F});
  struct Entry {
    glm::vec4 m_Color;
    const char* m_Mark;
    const char* m_Text;
    float m_X;
  };
  const Entry entries[] = {{Palette::kPowered, nullptr, "powered", -460.0F},
                           {Palette::kWaiting, nullptr, "next in the chain", -210.0F},
                           {Palette::kTextDim, "x1.1", "full row pays more", 150.0F}};
  for (const Entry& entry : entries) {
    float textX = entry.m_X + 24.0F + 150.0F;  // the left edge of a 300-wide box
    if (entry.m_Mark == nullptr) {
      Engine::UI::Image& dot = L::Panel(legend, "Dot", kCentre, {entry.m_X, 0.0F}, glm::vec2(22.0F), entry.m_Color);
      dot.m_Shape = Engine::UI::Image::Shape::Circle;
      dot.m_RaycastTarget = false;
    } else {
      L::Label(legend, "Mark", entry.m_Mark, 28.0F, Palette::kText, kCentre, {entry.m_X, 0.0F}, {70.0F, 44.0F});
      textX += 30.0F;
    }
    Engine::UI::Text& text =
        L::Label(legend, "Text", entry.m_Text, 28.0F, Palette::kTextDim, kCentre, {textX, 0.0F}, {300.0F, 44.0F});
    text.m_Alignment = Engine::UI::Text::Alignment::Left;
  }
}

// Testers' controls, shown in debug mode only: two rows left of the inventory, under the boost
// column and over the legend, where no piece of the board or card goes.
SceneObject& DebugButtons(SceneObject& _content, GameScreen& _screen) {
  SceneObject& block = L::Place(_content, "DebugButtons", {0.0F, 0.0F}, {240.0F, 600.0F}, {460.0F, 180.0F});
  struct Entry {
    const char* m_Name;
    const char* m_Label;
    void (GameScreen::*m_Method)();
  };
  const Entry entries[] = {{"DebugIncreaseCoinBtn", "+10", &GameScreen::OnClickIncreaseCoin},
                           {"DebugDecreaseCoinBtn", "-10", &GameScreen::OnClickDecreaseCoin},
                           {"DebugCompleteBtn", "WIN", &GameScreen::OnClickCompleteLevel},
                           {"DebugFailBtn", "FAIL", &GameScreen::OnClickFailLevel},
                           {"DebugFinishBtn", "FINISH", &GameScreen::OnClickFinishLevel}};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const float x = -155.0F + 155.0F * static_cast<float>(i % 3);
    const float y = i < 3 ? 45.0F : -45.0F;
    const Entry& entry = entries[i];
    L::OnClick(L::Button(block, entry.m_Name, kCentre, {x, y}, {145.0F, 78.0F}, Palette::kPanelLight, entry.m_Label,
                         32.0F),
               _screen, entry.m_Method);
  }
  return block;
}

// Under the level bar, left of the board (clear of the widest framing of a new board's panels):
// locked with the gear level that opens it, then the red DUEL button.
SceneObject& DuelButtonPiece(SceneObject& _content, GameScreen& _screen) {
  const glm::vec2 size{180.0F, 120.0F};
  SceneObject& holder = L::Place(_content, "DuelButton", {0.0F, 1.0F}, {104.0F, -420.0F}, size);
  auto& piece = holder.AddComponent<DuelButton>();
  SceneObject& container = L::Place(holder, "Container", kCentre, {0.0F, 0.0F}, size);
  piece.m_Container = &container;
  CoreButton& button =
      L::Button(container, "DuelBtn", kCentre, {0.0F, 0.0F}, size, Palette::Hex(0x000000, 0.0F), "", 0.0F);
  L::OnClick(button, _screen, &GameScreen::OnClickDuel);
  piece.m_Button = &button;
  SceneObject& locked =
      L::Panel(button.GetObject(), "Locked", kCentre, {0.0F, 0.0F}, size, Palette::kDisabled).GetObject();
  L::Label(locked, "Title", "DUEL", 40.0F, Palette::kTextDim, kTop, {0.0F, -34.0F}, {170.0F, 50.0F});
  piece.m_LevelText =
      &L::Label(locked, "Level", "LEVEL 5", 32.0F, Palette::kText, kBottom, {0.0F, 32.0F}, {170.0F, 44.0F});
  SceneObject& open = L::Panel(button.GetObject(), "Unlocked", kCentre, {0.0F, 0.0F}, size, Palette::kBad).GetObject();
  L::Label(open, "Label", "DUEL", 56.0F, Palette::kText);
  open.SetActive(false);
  for (SceneObject* look : {&locked, &open}) look->GetComponent<Engine::UI::Image>()->m_RaycastTarget = false;
  piece.m_States = {&locked, &open};
  return holder;
}

}  // namespace

GameScreen& LevelScreens::BuildGame(SceneObject& _root) {
  auto& screen = L::CreateScreen<GameScreen>(_root, "GameScreen", kGameOrder);
  SceneObject& content = *screen.GetContentRoot();
  screen.m_DebugButtons = &DebugButtons(content, screen);
  // Before the board's pieces, so that their offer popups cover the cards.
  SceneObject& upgrades = L::Place(content, "UpgradePieces", kCentre, {0.0F, 0.0F}, {0.0F, 0.0F});
  upgrades.GetComponent<RectTransform>()->Stretch();
  screen.m_UpgradePieces.emplace_back(&upgrades);
  UpgradeBar(upgrades, screen);
  SceneObject& board = L::Place(content, "BoardPieces", kCentre, {0.0F, 0.0F}, {0.0F, 0.0F});
  board.GetComponent<RectTransform>()->Stretch();
  screen.m_BoardPieces.emplace_back(&board);
  Legend(board);
  screen.m_DuelButton = &DuelButtonPiece(board, screen);
  BuildTapReminder(board);
  // Last, so that the offer popups cover the rest of the screen.
  BoostLayout::Build(board, screen);
  return screen;
}

}  // namespace Zarvo::UI
