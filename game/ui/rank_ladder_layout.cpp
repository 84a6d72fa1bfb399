/*
 * Builds the rank button for the HUD and the ladder panel it opens, all in code. BuildBar puts a
 * RankBar on the button; BuildPanel creates the RankPanel with its rows, the gap mark and the name
 * editor, and wires their buttons. Both read RankLadderSettings and still build without it,
 * leaving the components' own defaults in place. In both panels the component sits on an object
 * outside the part that is switched on and off.
 */
#include "game/ui/rank_ladder_layout.h"

#include <string>

#include "engine/ui/input_field.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/rank_bar.h"
#include "game/ui/rank_ladder_settings.h"
#include "game/ui/rank_panel.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using L = ScreenLayout;

constexpr int kRankPanelOrder = 30;  // over the HUD, under the tutorial
using Anchor::kCentre;
using Anchor::kTop;
using Anchor::kTopRight;
const glm::vec2 kRankRowSize{860.0F, 150.0F};
// Rows are 150 high, so this step leaves 10 units between neighbours; change it together with
// kRankRowSize.
constexpr float kRankRowStep = 160.0F;
constexpr float kRankTopGap = 70.0F;
constexpr float kRankCardHeight = 1300.0F;

Engine::UI::Text& RankRowText(SceneObject& _row, const std::string& _name, const glm::vec2& _at, float _width,
                              float _size, const glm::vec4& _color, Engine::UI::Text::Alignment _alignment) {
  // The box is 1.3 times the text size high, so size 56 gets 72.8 units; the text itself starts
  // empty.
  Engine::UI::Text& text = L::Label(_row, _name, "", _size, _color, kCentre, _at, {_width, _size * 1.3F});
  text.m_Alignment = _alignment;
  return text;
}

RankPanelItem& RankRow(SceneObject& _card, std::size_t _index, const RankLadderSettings* _settings) {
  using Align = Engine::UI::Text::Alignment;
  // The top three, a gap, then the player between the neighbours.
  const float gap = _index >= 3 ? kRankTopGap : 0.0F;
  // Measured from the card's centre: 650 - 250 puts row 0 at 400, then rows 1 and 2 at 240 and 80.
  // Row 3 also drops by the gap, 400 - 480 - 70 = -150. BuildPanel repeats this sum for the gap
  // mark, so the two must change together.
  const float y = 0.5F * kRankCardHeight - 250.0F - static_cast<float>(_index) * kRankRowStep - gap;
  SceneObject& holder = L::Place(_card, "RankRow" + std::to_string(_index), kCentre, {0.0F, y}, kRankRowSize);
  auto& item = holder.AddComponent<RankPanelItem>();
  // The panel gives each filling its colour: the top three theirs, the player its own, the others
  // the rivals'.
  glm::vec4 color = _settings != nullptr ? _settings->m_AIColor : Palette::kPanelLight;
  // A colour list shorter than three is allowed: top rows beyond its end keep the rivals' colour
  // chosen above.
  if (_settings != nullptr && _index < _settings->m_TopColors.size() && _index < 3)
    color = _settings->m_TopColors[_index];
  Engine::UI::Image& background = L::Panel(holder, "Row", kCentre, {0.0F, 0.0F}, kRankRowSize, color, 36.0F);
  // The filling takes no touches itself, so the row answers only through its buttons.
  background.m_RaycastTarget = false;
  SceneObject& row = background.GetObject();
  item.m_Container = &row;
  item.m_BG = &background;
  if (_settings != nullptr) {
    item.m_YouColor = _settings->m_YouColor;
    item.m_AIColor = _settings->m_AIColor;
    // Rows past the end of the offset list keep the item's default offset.
    if (_index < _settings->m_IncomeOffsets.size()) item.m_IncomeOffset = _settings->m_IncomeOffsets[_index];
  }
  // The rank; the name over the coins, which are written out whole and so get the row's width.
  item.m_TxtRank = &RankRowText(row, "Rank", {-360.0F, 0.0F}, 110.0F, 56.0F, Palette::kText, Align::Center);
  item.m_TxtName = &RankRowText(row, "Name", {-10.0F, 26.0F}, 560.0F, 46.0F, Palette::kText, Align::Left);
  L::Coin(row, "Coin", kCentre, {-270.0F, -32.0F}, 40.0F);
  item.m_TxtMoney = &RankRowText(row, "Money", {35.0F, -32.0F}, 530.0F, 38.0F, Palette::kText, Align::Left);
  CoreButton& view = L::Button(row, "RankRow" + std::to_string(_index) + "ViewBtn", kCentre, {350.0F, 0.0F},
                               {120.0F, 96.0F}, Palette::kAccent, "\u25C9", 54.0F);
  L::OnClick(view, item, &RankPanelItem::OnClickView);
  item.m_BtnView = &view;
  // The edit button lies exactly over the view button, in the same place and size, so a row has
  // room for only one of them at a time.
  CoreButton& edit =
      L::Button(row, "RankEditBtn", kCentre, {350.0F, 0.0F}, {120.0F, 96.0F}, Palette::kPanel, "\u270E", 54.0F);
  L::OnClick(edit, item, &RankPanelItem::OnClickEdit);
  item.m_BtnEdit = &edit;
  return item;
}

// Creates the name editor under the ladder's content, so closing the ladder hides the editor with
// it. The EditNamePanel goes on the holder and only the container below it is switched, so hiding
// the editor does not deactivate its own component.
EditNamePanel& BuildNamePanel(SceneObject& _content) {
  SceneObject& holder = _content.CreateChild("EditNamePanel");
  holder.AddComponent<Engine::UI::RectTransform>().Stretch();
  auto& panel = holder.AddComponent<EditNamePanel>();
  SceneObject& container = holder.CreateChild("Container");
  container.AddComponent<Engine::UI::RectTransform>().Stretch();
  panel.m_Container = &container;
  // Starts closed; the show feedback built next is what targets the container with true.
  container.SetActive(false);
  panel.m_ShowFeedbacks = &L::Switch(holder, "ShowFeedback", container, true);
  panel.m_HideFeedbacks = &L::Switch(holder, "HideFeedback", container, false);

  L::Backdrop(container, Palette::Hex(0x000000, 0.5F));
  SceneObject& card =
      L::Panel(container, "Card", kCentre, {0.0F, 120.0F}, {840.0F, 560.0F}, Palette::kPanel, 48.0F).GetObject();
  L::Label(card, "Title", "YOUR NAME", 72.0F, Palette::kText, kTop, {0.0F, -90.0F}, {700.0F, 110.0F});
  L::OnClick(L::Button(card, "NameCloseBtn", kTopRight, {-80.0F, -80.0F}, {96.0F, 96.0F}, Palette::kPanelLight,
                       "\u2715", 48.0F),
             panel, &EditNamePanel::Hide);
  Engine::UI::Image& box =
      L::Panel(card, "NameInput", kCentre, {0.0F, 10.0F}, {700.0F, 120.0F}, Palette::kPanelLight, 30.0F);
  auto& field = box.GetObject().AddComponent<Engine::UI::InputField>();
  field.m_TargetGraphic = &box;
  field.m_CharacterLimit = 0;
  field.m_TextComponent = &L::Label(box.GetObject(), "Text", "", 56.0F, Palette::kText);
  field.m_Placeholder = &L::Label(box.GetObject(), "Placeholder", "Type a name", 56.0F, Palette::kTextDim);
  panel.m_InputField = &field;
  CoreButton& save = L::Button(card, "SaveNameBtn", kCentre, {0.0F, -170.0F}, {560.0F, 150.0F}, Palette::kAccent,
                               std::string(EditNamePanel::kSaveCaption), 64.0F);
  panel.m_BtnSave = &save;
  // The caption is found by the child name "Label"; without such a child m_SaveCaption stays
  // unset.
  if (SceneObject* label = save.GetObject().FindChild("Label")) panel.m_SaveCaption = label->GetComponent<Engine::UI::Text>();
  // Holds references rather than raw pointers, and looks both up at the click. Only the panel is
  // tested: BtnSave is handed whatever the field reference gives, which can be null.
  save.m_OnClick.Connect(
      &panel, [target = Engine::Ref<EditNamePanel>(&panel), input = Engine::Ref<Engine::UI::InputField>(&field)] {
        if (EditNamePanel* p = target.Get()) p->BtnSave(input.Get());
      });
  return panel;
}

}  // namespace

// Builds the button with an empty caption of its own, because the rank is written to a separate
// label beside the cup mark. The RankBar shares the button's object, so deactivating the button
// also stops the score.
RankBar& RankLadderLayout::BuildBar(SceneObject& _hud) {
  const RankLadderSettings* settings = RankLadderSettings::Instance();
  // Under the level bar, across from the income per second.
  CoreButton& button =
      L::Button(_hud, "RankBtn", {0.0F, 1.0F}, {160.0F, -230.0F}, {240.0F, 76.0F}, Palette::kPanel, "", 0.0F);
  SceneObject& object = button.GetObject();
  Engine::UI::Image& cup = L::Panel(object, "Cup", {0.0F, 0.5F}, {44.0F, 0.0F}, {52.0F, 52.0F}, Palette::kCoin);
  cup.m_Shape = Engine::UI::Image::Shape::Circle;
  cup.m_RaycastTarget = false;
  L::Label(cup.GetObject(), "Mark", "\u2191", 38.0F, Palette::kBackground);
  auto& bar = object.AddComponent<RankBar>();
  Engine::UI::Text& text =
      L::Label(object, "RankText", "", 48.0F, Palette::kText, kCentre, {30.0F, 0.0F}, {170.0F, 76.0F});
  bar.m_RankText = &text;
  // Each feedback lives on its own child object but punches the whole button, cup included.
  bar.m_RankUpFeedbacks = &L::Punch(object.CreateChild("RankUpFeedback"), object, 1.3F, 0.25F);
  bar.m_RankDownFeedbacks = &L::Punch(object.CreateChild("RankDownFeedback"), object, 0.85F, 0.25F);
  if (settings != nullptr) {
    bar.m_TextPrefix = settings->m_TextPrefix;
    // The bar gets its own copy of the table, and its row positions refer to that copy. The start
    // rank is copied separately and so is not a row of it, which is why the bar begins with no
    // shown index.
    bar.m_Ranks = settings->m_Ranks;
    bar.m_CurrentRank = settings->m_StartRank;
  }
  // The panel is looked up at the click, so the bar may be built before it; a click without a
  // panel does nothing.
  button.m_OnClick.Connect(&bar, [] {
    if (RankPanel* panel = RankPanel::Instance()) panel->Show();
  });
  return bar;
}

// Builds the ladder closed. The canvas is on the content and the RankPanel on its parent, so the
// component stays active while nothing is drawn and the HUD button can still reach it.
RankPanel& RankLadderLayout::BuildPanel(SceneObject& _root) {
  const RankLadderSettings* settings = RankLadderSettings::Instance();
  SceneObject& object = _root.CreateChild("RankPanel");
  SceneObject& content = object.CreateChild("Content");
  content.AddComponent<Engine::UI::Canvas>().m_SortingOrder = kRankPanelOrder;
  content.AddComponent<Engine::UI::CanvasScaler>();
  auto& panel = object.AddComponent<RankPanel>();
  panel.m_ShowFeedbacks = &L::Switch(object, "ShowFeedback", content, true);
  panel.m_HideFeedbacks = &L::Switch(object, "HideFeedback", content, false);
  content.SetActive(false);
  if (settings != nullptr) panel.m_Names = settings->m_Names;

  L::Backdrop(content, Palette::Hex(0x000000, 0.6F));
  SceneObject& card =
      L::Panel(content, "Card", kCentre, {0.0F, 20.0F}, {940.0F, kRankCardHeight}, Palette::kPanel, 48.0F).GetObject();
  L::Label(card, "Title", "RANKING", 80.0F, Palette::kText, kTop, {0.0F, -100.0F}, {700.0F, 120.0F});
  L::OnClick(L::Button(card, "RankCloseBtn", kTopRight, {-90.0F, -90.0F}, {110.0F, 110.0F}, Palette::kPanelLight,
                       "\u2715", 54.0F),
             panel, &RankPanel::Hide);
  // Rows are added from the top down, so an item's position in the list is also its place on the
  // card and its index into the settings' colours and offsets.
  for (std::size_t i = 0; i < RankPanel::kRows; ++i) panel.m_RankPanelItems.emplace_back(&RankRow(card, i, settings));
  // Halfway between rows 2 and 3: 650 - 250 - 400 - 35 = -35, the middle of 80 and -150. The mark
  // is 60 high and the free strip there 80, so it clears both rows.
  const float gapY = 0.5F * kRankCardHeight - 250.0F - 2.5F * kRankRowStep - 0.5F * kRankTopGap;
  panel.m_Gap =
      &L::Label(card, "Gap", "\u2022 \u2022 \u2022", 40.0F, Palette::kTextDim, kCentre, {0.0F, gapY}, {300.0F, 60.0F})
           .GetObject();
  // RankRow used these colours only for the first filling; the panel needs the list itself to
  // colour the rows again later.
  if (settings != nullptr) panel.m_TopColors = settings->m_TopColors;
  panel.m_EditNamePanel = &BuildNamePanel(content);
  return panel;
}

}  // namespace Zarvo::UI
