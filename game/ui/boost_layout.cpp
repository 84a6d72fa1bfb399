#include "game/ui/boost_layout.h"

#include <iterator>
#include <string>

#include "engine/core/template.h"
#include "engine/ui/layout_group.h"
#include "game/core/logger.h"
#include "game/economy/boost_add_shape.h"
#include "game/economy/boost_auto_click.h"
#include "game/economy/boost_controller.h"
#include "game/economy/boost_income.h"
#include "game/economy/boost_indicator.h"
#include "game/economy/boost_merge.h"
#include "game/economy/boost_pop_up.h"
#include "game/economy/boost_settings.h"
#include "game/economy/boost_speed.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/game_screen.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using L = ScreenLayout;
using Settings = Data::BoostSettings::Button;

const glm::vec2 kCentre{0.5F, 0.5F};
const glm::vec2 kTop{0.5F, 1.0F};
const glm::vec2 kBottom{0.5F, 0.0F};
// The column left of the board: between the duel button and the starter, 250 wide.
const glm::vec2 kColumnPosition{150.0F, 95.0F};
const glm::vec2 kColumnSize{250.0F, 720.0F};
const glm::vec2 kTimedSize{250.0F, 104.0F};
const glm::vec2 kAddGearSize{250.0F, 190.0F};
const glm::vec2 kMergeSize{250.0F, 170.0F};
// A running boost's countdown takes a card's place at the end of the column (its own card rests
// meanwhile), clear of the row badges right of the board.
const glm::vec2 kIndicatorSize = kTimedSize;
constexpr float kColumnSpacing = 8.0F;

// Copies only what the logic needs at run time; titles, card colours and pop-up texts are read
// from the settings by the builders.
void ApplyEditorData(BaseBoost& _boost, const Settings& _data) {
  _boost.m_Id = _data.m_Id;
  _boost.m_UseCoolDown = _data.m_UseCoolDown;
  _boost.m_Cooldown = _data.m_Cooldown;
  BaseBoost::IndicatorProperty& indicator = _boost.m_IndicatorProperty;
  indicator.m_UseIndicator = _data.m_UseIndicator;
  indicator.m_UseIncrement = _data.m_UseIncrement;
  indicator.m_ActiveTimers = _data.m_ActiveTimers;
  indicator.m_Title = _data.m_IndicatorTitle;
  indicator.m_BGColor = _data.m_IndicatorColor;
}

// The button in the column and the boost's logic beside it (outside the layout: no rectangle),
// whose show and hide feedbacks switch the button on and off.
template <class T>
T& Boost(SceneObject& _column, const std::string& _name, const Settings& _data, const glm::vec2& _size,
         const glm::vec4& _color, CoreButton*& _button) {
  _button = &L::Button(_column, _name + "Btn", kCentre, {0.0F, 0.0F}, _size, _color, "", 0.0F);
  _button->GetObject().GetComponent<Engine::UI::Image>()->m_CornerRadius = 30.0F;
  SceneObject& logic = _column.CreateChild(_name);
  T& boost = logic.AddComponent<T>();
  ApplyEditorData(boost, _data);
  boost.m_ShowFeedbacks = &L::Switch(logic, "ShowFeedbacks", _button->GetObject(), true);
  boost.m_HideFeedbacks = &L::Switch(logic, "HideFeedbacks", _button->GetObject(), false);
  L::OnClick(*_button, static_cast<BaseBoost&>(boost), &BaseBoost::OnClickAction);
  return boost;
}

// A corner tag of a card: ▶ while it can be taken, FULL while the inventory is.
void States(SceneObject& _card, std::array<Engine::Ref<SceneObject>, 2>& _states, const glm::vec2& _position) {
  Engine::UI::Image& ready = L::Panel(_card, "Ready", kCentre, _position, {64.0F, 52.0F}, Palette::kAccent);
  // Not a raycast target, so a tap on the tag is left to the card's button.
  ready.m_RaycastTarget = false;
  L::Label(ready.GetObject(), "Label", "\u25B6", 28.0F, Palette::kText);
  Engine::UI::Image& full = L::Panel(_card, "Full", kCentre, _position, {92.0F, 52.0F}, Palette::kBad);
  full.m_RaycastTarget = false;
  L::Label(full.GetObject(), "Label", "FULL", 24.0F, Palette::kText);
  // The order counts: index 0 is the ready tag, index 1 the full one. Both share a position, so
  // only one should show at a time.
  _states = {&ready.GetObject(), &full.GetObject()};
}

// A boost that lasts a while: its title, how long and the video mark.
template <class T>
BaseBoost& Timed(SceneObject& _column, const std::string& _name, const Settings& _data) {
  CoreButton* button = nullptr;
  DurationBoost* boost = &Boost<T>(_column, _name, _data, kTimedSize, _data.m_Color, button);
  SceneObject& card = button->GetObject();
  L::Label(card, "Title", _data.m_Title, 34.0F, Palette::kBackground, kTop, {0.0F, -32.0F}, {240.0F, 50.0F});
  boost->m_TextSec = &L::Label(card, "Duration", boost->DurationLabel(), 28.0F, Palette::kBackground, kBottom,
                               {14.0F, 28.0F}, {200.0F, 40.0F});
  // A video gives it.
  L::Label(card, "Video", "\u25B6", 24.0F, Palette::kBackground, kBottom, {-96.0F, 28.0F}, {30.0F, 40.0F});
  return *boost;
}

// The card of a boost that offers a gear: its title over the place of the gear's picture.
template <class T>
T& GearCard(SceneObject& _column, const std::string& _name, const Settings& _data, const glm::vec2& _size,
            const glm::vec2& _skinPosition) {
  CoreButton* button = nullptr;
  auto& boost = Boost<T>(_column, _name, _data, _size, Palette::kPanelLight, button);
  SceneObject& card = button->GetObject();
  boost.m_Button = button;
  L::Label(card, "Title", _data.m_Title, 30.0F, _data.m_Color, kTop, {0.0F, -28.0F}, {240.0F, 44.0F});
  boost.m_SkinContainer = &L::Place(card, "Skin", kCentre, _skinPosition, glm::vec2(92.0F));
  return boost;
}

BaseBoost& AddGear(SceneObject& _column, const std::string& _name, const Settings& _data) {
  auto& boost = GearCard<Boost_AddShape>(_column, _name, _data, kAddGearSize, {-30.0F, 4.0F});
  SceneObject& card = boost.m_Button.Get()->GetObject();
  States(card, boost.m_States, {72.0F, 4.0F});
  boost.m_Slider =
      &L::ProgressBar(card, "Timer", kBottom, {-26.0F, 26.0F}, {160.0F, 14.0F}, Palette::kPanel, _data.m_Color);
  boost.m_TimerText =
      &L::Label(card, "TimerText", "", 26.0F, Palette::kTextDim, kBottom, {92.0F, 26.0F}, {60.0F, 36.0F});
  return boost;
}

BaseBoost& Merge(SceneObject& _column, const std::string& _name, const Settings& _data) {
  auto& boost = GearCard<Boost_Merge>(_column, _name, _data, kMergeSize, {-56.0F, -14.0F});
  SceneObject& card = boost.m_Button.Get()->GetObject();
  boost.m_CaptionText = &L::Label(card, "Caption", "", 26.0F, Palette::kText, kCentre, {48.0F, 12.0F}, {130.0F, 36.0F});
  States(card, boost.m_States, {48.0F, -36.0F});
  card.SetActive(false);
  return boost;
}

// A finger's tap: a fingertip inside its ripple.
SceneObject& TapMark(SceneObject& _parent, const std::string& _name, const glm::vec2& _position, float _size,
                     const glm::vec4& _color) {
  SceneObject& mark = L::Place(_parent, _name, kCentre, _position, glm::vec2(_size));
  Engine::UI::Image& ring = L::Panel(mark, "Ripple", kCentre, {0.0F, 0.0F}, glm::vec2(_size), _color);
  ring.m_Shape = Engine::UI::Image::Shape::Ring;
  // Ring and tip scale with the mark: a size of 150 gives an outline of 12 and a tip of 67.5.
  ring.m_OutlineWidth = 0.08F * _size;
  ring.m_RaycastTarget = false;
  Engine::UI::Image& tip = L::Panel(mark, "Tip", kCentre, {0.0F, 0.0F}, glm::vec2(0.45F * _size), _color);
  tip.m_Shape = Engine::UI::Image::Shape::Circle;
  tip.m_RaycastTarget = false;
  return mark;
}

void CoinSymbol(SceneObject& _skin, const Settings& /*_data*/) { L::Coin(_skin, "Symbol", kCentre, {0.0F, 0.0F}, 140.0F); }

void FastSymbol(SceneObject& _skin, const Settings& _data) { L::Label(_skin, "Symbol", "\u00BB", 170.0F, _data.m_Color); }

void TapSymbol(SceneObject& _skin, const Settings& _data) {
  TapMark(_skin, "Symbol", {0.0F, 0.0F}, 140.0F, _data.m_Color);
}

// Every kind of boost: a new one is an entry here and its class.
struct Kind {
  const char* m_Kind;  // the content's m_Kind
  const char* m_Name;  // of its objects: "SpeedBoost", "SpeedBoostBtn", "SpeedBoostPopUp"
  // Its class on the card it has in the column.
  BaseBoost& (*m_Build)(SceneObject& _column, const std::string& _name, const Settings& _data);
  // What its popup shows of what it gives, until a gear preview takes the place; null: nothing.
  void (*m_Symbol)(SceneObject& _skin, const Settings& _data);
  // The content's flag that has its popup write the boost's own text; null: never.
  bool Settings::*m_BoostTextFlag;
};

constexpr Kind kKinds[] = {
    {"Speed", "SpeedBoost", &Timed<Boost_Speed>, &FastSymbol, &Settings::m_isSpeedPopUp},
    {"Income", "IncomeBoost", &Timed<Boost_Income>, &CoinSymbol, &Settings::m_isAIncomePopUp},
    {"AutoClick", "AutoClickBoost", &Timed<Boost_AutoClick>, &TapSymbol, &Settings::m_isAutoClickPopUp},
    {"AddShape", "AddGearBoost", &AddGear, nullptr, nullptr},
    {"Merge", "MergeBoost", &Merge, nullptr, nullptr},
};

const Kind* KindOf(const std::string& _kind) {
  for (const Kind& kind : kKinds)
    if (_kind == kind.m_Kind) return &kind;
  return nullptr;
}

std::string KindNames() {
  std::string names;
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    names += (i == 0 ? "" : i + 1 == std::size(kKinds) ? " or " : ", ") + std::string(kKinds[i].m_Kind);
  return names;
}

void PopUp(SceneObject& _content, BaseBoost& _boost, const Kind& _kind, const Settings& _data) {
  const std::string name = _kind.m_Name;
  SceneObject& holder = _content.CreateChild(name + "PopUp");
  holder.AddComponent<Engine::UI::RectTransform>().Stretch();
  auto& popup = holder.AddComponent<BoostPopUp>();
  SceneObject& container = holder.CreateChild("Container");
  container.AddComponent<Engine::UI::RectTransform>().Stretch();
  L::Backdrop(container, Palette::Hex(0x000000, 0.6F));
  SceneObject& panel =
      L::Panel(container, "Panel", kCentre, {0.0F, 40.0F}, {880.0F, 660.0F}, Palette::kPanel, 48.0F).GetObject();
  L::Label(panel, "Title", _data.m_PopUpTitle, 64.0F, _data.m_Color, kTop, {0.0F, -76.0F}, {820.0F, 90.0F});
  SceneObject& skin = L::Place(panel, "Skin", kCentre, {0.0F, 90.0F}, glm::vec2(170.0F));
  popup.m_SkinContainer = &skin;
  if (_kind.m_Symbol != nullptr) _kind.m_Symbol(skin, _data);
  popup.m_ContentText =
      &L::Label(panel, "Content", _data.m_PopUpText, 44.0F, Palette::kText, kCentre, {0.0F, -40.0F}, {840.0F, 80.0F});
  CoreButton& yes = L::Appearing(L::Button(panel, name + "YesBtn", kBottom, {0.0F, 190.0F}, {560.0F, 120.0F},
                                           Palette::kGood, "\u25B6 WATCH", 52.0F));
  CoreButton& no = L::Appearing(
      L::Button(panel, name + "NoBtn", kBottom, {0.0F, 70.0F}, {360.0F, 80.0F}, Palette::kPanel, "No thanks", 36.0F));
  no.GetObject().FindChild("Label")->GetComponent<Engine::UI::Text>()->SetColor(Palette::kTextDim);
  L::OnClick(yes, popup, &BoostPopUp::OnClickButtonYes);
  L::OnClick(no, popup, &BoostPopUp::OnClickButtonNo);
  popup.m_NoThanksButton = &no;
  popup.m_ShowFeedbacks = &L::Switch(holder, "ShowFeedbacks", container, true);
  popup.m_HideFeedbacks = &L::Switch(holder, "HideFeedbacks", container, false);
  popup.m_UseBoostText = _kind.m_BoostTextFlag != nullptr && _data.*_kind.m_BoostTextFlag;
  popup.m_Boost = &_boost;
  _boost.m_BoostPopUp = &popup;
  container.SetActive(false);
}

// The countdown of an active boost: a box of the boost's colour with its title and seconds left.
void BuildIndicator(SceneObject& _root) {
  _root.AddComponent<Engine::UI::RectTransform>().Place(kCentre, {0.0F, 0.0F}, kIndicatorSize);
  auto& background = _root.AddComponent<Engine::UI::Image>();
  background.m_CornerRadius = 26.0F;
  background.m_RaycastTarget = false;
  auto& indicator = _root.AddComponent<BoostIndicator>();
  indicator.m_BGImage = &background;
  indicator.m_TitleText =
      &L::Label(_root, "Title", "", 30.0F, Palette::kBackground, kTop, {0.0F, -26.0F}, {230.0F, 40.0F});
  indicator.m_TimerText =
      &L::Label(_root, "Timer", "", 46.0F, Palette::kBackground, kBottom, {0.0F, 32.0F}, {230.0F, 56.0F});
}

// The tapping hint over the board while auto click runs.
void AutoClickHint(SceneObject& _content) {
  SceneObject& object = L::Place(_content, "AutoClickHand", kCentre, {0.0F, -40.0F}, glm::vec2(150.0F));
  auto& hand = object.AddComponent<AutoClickHand>();
  // The mark is a child of the object with the AutoClickHand, so hiding the hint keeps that
  // component's object active.
  SceneObject& hint = TapMark(object, "Hand", {0.0F, 0.0F}, 150.0F, Palette::Hex(0xFFFFFF, 0.85F));
  hand.m_Id = "AutoClick";
  hand.m_TutorialObject = &hint;
  hint.SetActive(false);
}

}  // namespace

void BoostLayout::Build(SceneObject& _content, GameScreen& _screen) {
  SceneObject& column = L::Place(_content, "Boosts", {0.0F, 0.5F}, kColumnPosition, kColumnSize);
  auto& layout = column.AddComponent<Engine::UI::VerticalLayoutGroup>();
  layout.m_Spacing = kColumnSpacing;
  layout.m_ChildAlignment = Engine::UI::LayoutGroup::Alignment::UpperCenter;
  auto& controller = column.AddComponent<BoostController>();
  _screen.m_BoostController = &controller;
  controller.m_IndicatorsPlaceholder = &column;
  controller.m_RefBoostIndicator = Engine::Template("BoostIndicator", BuildIndicator);
  AutoClickHint(_content);

  const Data::BoostSettings* settings = Data::BoostSettings::Instance();
  if (settings == nullptr) {
    Core::Logger::LogWarning("Boost", "No boost settings asset: the game screen has no boosts");
    return;
  }
  for (const Settings& data : settings->m_Buttons) {
    const Kind* kind = KindOf(data.m_Kind);
    if (kind == nullptr) {
      Core::Logger::LogError("Boost", "Boost \"" + data.m_Id + "\" has an unknown kind \"" + data.m_Kind + "\" (" +
                                          KindNames() + "): left out");
      continue;
    }
    BaseBoost* boost = &kind->m_Build(column, kind->m_Name, data);
    controller.m_BoostButtons.emplace_back(boost);
    boost->m_Controller = &controller;
    if (data.m_HasPopUp) PopUp(_content, *boost, *kind, data);
  }
}

}  // namespace Zarvo::UI
