/*
 * Starts the real game in an offscreen window, brings it into crowded or extreme states and checks
 * that what is drawn neither overlaps nor runs out of its panel. Everything is reduced to boxes in
 * canvas pixels: interface rectangles through their canvas matrix, board pieces through the
 * camera's view, and texts as the painter recorded them. A test changes the game's state first,
 * then steps the world, reads the window and only then measures, because the recorded texts and
 * pixels belong to the last drawn frame. The game's singletons are shared by the fixture and the
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/rounded_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/economy/base_boost.h"
#include "game/economy/boost_controller.h"
#include "game/economy/boost_indicator.h"
#include "game/economy/offline_earning_controller.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/map.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map_controller.h"
#include "game/kit/palette.h"
#include "game/scenes/game_launcher.h"
#include "game/ui/completed_screen.h"
#include "game/ui/failed_screen.h"
#include "game/ui/game_screen.h"
#include "game/ui/splash_screen.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::OffscreenWindow;
using Zarvo::Testing::TestWorld;
namespace UI = Zarvo::UI;
using GameState = Zarvo::Managers::GameManager::State;


// A rectangle of canvas pixels.
struct Box {
  // The y axis grows downward, so m_Min is the upper left corner and m_Max the lower right.
  std::string m_Name;
  glm::vec2 m_Min{0.0F};
  glm::vec2 m_Max{0.0F};
  glm::vec2 Centre() const { return 0.5F * (m_Min + m_Max); }
  // The comparison is strict, so boxes that only touch do not overlap: 0 to 10 and 10 to 20 are
  // apart. With a gap of 2 the same two would count, as they are closer than that.
  bool Overlaps(const Box& _other, float _gap = 0.0F) const {
    return m_Min.x < _other.m_Max.x + _gap && _other.m_Min.x < m_Max.x + _gap && m_Min.y < _other.m_Max.y + _gap &&
           _other.m_Min.y < m_Max.y + _gap;
  }
  // Each side may stick out by the slack. In a frame starting at x = 100, a box starting at 99
  // still passes and one at 98 does not.
  bool Inside(const Box& _other, float _slack = 1.0F) const {
    return m_Min.x >= _other.m_Min.x - _slack && m_Min.y >= _other.m_Min.y - _slack &&
           m_Max.x <= _other.m_Max.x + _slack && m_Max.y <= _other.m_Max.y + _slack;
  }
};

std::ostream& operator<<(std::ostream& _out, const Box& _box) {
  return _out << _box.m_Name << " [" << _box.m_Min.x << "," << _box.m_Min.y << " - " << _box.m_Max.x << ","
              << _box.m_Max.y << "]";
}

// The real game in an offscreen window, past its tutorial, playing its first level.
struct BoardOverlapFrame : ::testing::Test {
  // Declared before the window, which is built on this world and so must be destroyed before it.
  TestWorld tw{TestWorld::Options::WithoutScene()};
  OffscreenWindow window{tw.World()};

  void SetUp() override {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), {}, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] { return Zarvo::Managers::GameManager::Instance()->m_State == GameState::Playing; }));
    // Written into the live player data only once the game is playing, when the instance is there
    // to take it.
    Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
    // The level already plays behind the splash screen, so the tests wait until its content is
    // switched off; otherwise it would still be part of the picture.
    ASSERT_TRUE(tw.StepUntil([] { return !UI::SplashScreen::Instance()->GetContentRoot()->IsActiveSelf(); }));
  }

  // Two opposite corners are enough as long as the matrix does not turn the rectangle. They are
  // sorted again because a matrix that flips an axis would swap them.
  static Box BoxOf(const Engine::UI::RectTransform& _rect, const std::string& _name) {
    const Engine::Affine2D& m = _rect.GetCanvasMatrix();
    const glm::vec2 a = m.Apply(_rect.GetMin());
    const glm::vec2 b = m.Apply(_rect.GetMin() + _rect.GetSize());
    return {_name, glm::min(a, b), glm::max(a, b)};
  }
  // The same for a board piece: its size is centred on its world position, and the view turns both
  // corners into pixels. World y points up and canvas y down, so the sorting is needed here.
  Box BoxOf(const Engine::RoundedRect& _rect, const std::string& _name) {
    const auto& view = Engine::Renderer::Of(tw.World()).GetView();
    const glm::vec3 at = _rect.GetTransform().GetPosition();
    const glm::vec2 a = view.WorldToCanvas(at - glm::vec3(0.5F * _rect.m_Size, 0.0F));
    const glm::vec2 b = view.WorldToCanvas(at + glm::vec3(0.5F * _rect.m_Size, 0.0F));
    return {_name, glm::min(a, b), glm::max(a, b)};
  }
  // Callers that want only what is shown test IsActiveInHierarchy themselves.
  template <class T>
  static std::vector<T*> Under(const Engine::SceneObject& _root) {
    std::vector<T*> found;
    _root.GetComponentsInChildren<T>(found);
    return found;
  }
  // Every drawn rounded box below an object of type T, as canvas boxes.
  template <class T>
  std::vector<Box> WorldBoxesUnder(const std::string& _what) {
    std::vector<Box> boxes;
    for (T* owner : tw.World().FindAllOfType<T>())
      for (Engine::RoundedRect* rect : Under<Engine::RoundedRect>(owner->GetObject()))
        if (rect->GetObject().IsActiveInHierarchy()) boxes.push_back(BoxOf(*rect, _what + " " + owner->m_Id));
    return boxes;
  }
  // Takes direct children only, so a button is not compared with its own label or icon, which lie
  // on it by design. Inactive children and those without a rectangle are left out.
  static std::vector<Box> ChildBoxes(const Engine::SceneObject& _parent, const std::string& _what) {
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < _parent.GetChildCount(); ++i) {
      const Engine::SceneObject& child = _parent.GetChild(i);
      if (!child.IsActiveInHierarchy()) continue;
      if (const auto* rect = child.GetComponent<Engine::UI::RectTransform>())
        boxes.push_back(BoxOf(*rect, _what + " " + child.GetName()));
    }
    return boxes;
  }
  // The boxes drawn for texts that read _text.
  std::vector<Box> DrawnTexts(const std::string& _text) {
    // The painter's records carry the words but not the object they came from. Two objects with
    // the same text both match, so callers have to tell them apart by place.
    std::vector<Box> boxes;
    for (const auto& drawn : Engine::Renderer::Of(tw.World()).GetPainter().Texts())
      if (drawn.m_Text == _text)
        boxes.push_back({_text, drawn.m_Center - 0.5F * drawn.m_Size, drawn.m_Center + 0.5F * drawn.m_Size});
    return boxes;
  }
  // Each non-empty text under _root is drawn inside the rounded panel nearest above it.
  void ExpectTextsInsideTheirPanels(const Engine::SceneObject& _root) {
    for (Engine::UI::Text* text : Under<Engine::UI::Text>(_root)) {
      if (!text->GetObject().IsActiveInHierarchy() || text->GetText().empty()) continue;
      // Climbs to the nearest ancestor with an image, which is the panel the player sees behind
      // the text. A text with no such ancestor has nothing to run out of and is skipped.
      const Engine::SceneObject* panel = text->GetObject().GetParent();
      while (panel != nullptr && panel->GetComponent<Engine::UI::Image>() == nullptr) panel = panel->GetParent();
      if (panel == nullptr) continue;
      const Box frame = BoxOf(*panel->GetComponent<Engine::UI::RectTransform>(), panel->GetName());
      const Box own = BoxOf(*text->GetObject().GetComponent<Engine::UI::RectTransform>(), "");
      bool found = false;
      // Taken by copy, since the box may be widened below.
      for (Box drawn : DrawnTexts(text->GetText())) {
        if (!own.Overlaps(drawn)) continue;  // another text of the same words
        found = true;
        // The mark is not part of the recorded text box, so the box is stretched to the left. At a
        // scale of 1 and a font size of 40 that is 1.2 * 40 * 0.5 = 24 pixels. A fill with no
        // alpha means there is no mark.
        if (text->m_Badge.m_Fill.a > 0.0F)  // the coin mark before it
          drawn.m_Min.x -= (text->m_Badge.m_Scale + 0.2F) * text->GetFontSize() * 0.5F;
        EXPECT_TRUE(drawn.Inside(frame)) << "\"" << text->GetText() << "\" " << drawn << " runs past " << frame;
      }
      // Without this, a text missing from the picture would pass, as the loop above would have
      // nothing to check.
      EXPECT_TRUE(found) << "\"" << text->GetText() << "\" was not drawn";
    }
  }
};

TEST_F(BoardOverlapFrame, WithEveryPieceShownNothingThePlayerNeedsIsCovered) {
  // Every boost offered at once, three of them running, and the testers' buttons.
  auto* controller = dynamic_cast<UI::BoostController*>(
      UI::GameScreen::Instance()->m_BoostController.Get());
  ASSERT_NE(controller, nullptr);
  for (const auto& ref : controller->m_BoostButtons) {
    ref.Get()->m_UseCoolDown = false;  // offered until the test ends
    ref.Get()->Show();
  }
  // Starts the first two boosts that have an indicator, which is why exactly two countdowns are
  // expected below.
  int running = 0;
  for (const auto& ref : controller->m_BoostButtons)
    if (ref.Get()->m_IndicatorProperty.m_UseIndicator && running < 2) {
      ref.Get()->BoostActive();
      ++running;
    }
  UI::GameScreen::Instance()->m_DebugButtons->SetActive(true);
  tw.StepRealSeconds(1.0);
  ASSERT_TRUE(window.Read());

  const Engine::SceneObject& column = *controller->m_IndicatorsPlaceholder.Get();
  std::vector<Box> interface = ChildBoxes(column, "boost");
  std::vector<Box> indicators;
  // The countdowns are searched at any depth below the column, because their own boxes are needed
  // for the pixel check at the end.
  for (UI::BoostIndicator* indicator : Under<UI::BoostIndicator>(column))
    indicators.push_back(BoxOf(*indicator->GetObject().GetComponent<Engine::UI::RectTransform>(), "countdown"));
  ASSERT_EQ(indicators.size(), 2U);
  for (const Box& box : ChildBoxes(*UI::GameScreen::Instance()->m_DebugButtons.Get(), "tester")) interface.push_back(box);
  // The comparisons below run over lists, and a short list would pass while proving little; this
  // count makes sure the crowd is really there.
  ASSERT_GE(interface.size(), 9U);
  const std::vector<Box> badges = WorldBoxesUnder<Zarvo::Game::GridLineMultiplier>("row badge");
  std::vector<Box> offers;
  // A group counts only while its coin button is shown. Its price is then found by the words of
  // its first cost text, so the box is that of the drawn text and not of the button.
  for (auto* group : tw.World().FindAllOfType<Zarvo::Game::GroupUnLocker>())
    if (const auto* button = group->m_CoinMethodBtn.Get(); button != nullptr && button->GetObject().IsActiveInHierarchy())
      for (Box text : DrawnTexts(group->m_CostTexts.front()->GetText())) offers.push_back(text);
  ASSERT_FALSE(badges.empty());
  ASSERT_FALSE(offers.empty()) << "a group's price on show";

  // The band between the top bar and the upgrade cards.
  const float top = 0.15F * static_cast<float>(window.Size().y);
  // In a window 1000 pixels high the band reaches from 150 to 770.
  const float bottom = 0.77F * static_cast<float>(window.Size().y);
  for (std::size_t i = 0; i < interface.size(); ++i) {
    // Starting at i + 1 compares each pair once and no box with itself.
    for (std::size_t j = i + 1; j < interface.size(); ++j)
      EXPECT_FALSE(interface[i].Overlaps(interface[j])) << interface[i] << " on " << interface[j];
    for (const Box& badge : badges) EXPECT_FALSE(interface[i].Overlaps(badge)) << interface[i] << " on " << badge;
    for (const Box& offer : offers) EXPECT_FALSE(interface[i].Overlaps(offer)) << interface[i] << " on " << offer;
  }
  // A row further up than the view is behind the top bar whole, never cut by its edge.
  for (const Box& piece : badges) {
    // Only a badge lying across the edge fails. With the edge at 150, one from 100 to 140 is
    // hidden whole and passes, while one from 140 to 160 does not.
    EXPECT_FALSE(piece.m_Min.y < top && piece.m_Max.y > top) << piece << " half under the top bar";
    EXPECT_LE(piece.m_Max.y, bottom) << piece;
  }
  // Stricter than for the badges: a price must be readable, so even being hidden whole behind the
  // top bar fails.
  for (const Box& offer : offers) EXPECT_GE(offer.m_Min.y, top) << offer << " under the top bar";
  // And on the picture: each countdown shows its own colour at its middle, drawn over by nothing.
  for (const Box& indicator : indicators) {
    // The sample lies 0.3 of the height below the centre, so still within the box: 30 pixels down
    // for a countdown 100 high. It passes for any colour that is not within 12 of the board's
    // background.
    const glm::ivec4 px = window.At(indicator.Centre() + glm::vec2(0.0F, 0.3F * (indicator.m_Max.y - indicator.m_Min.y)));
    EXPECT_FALSE(Zarvo::Testing::Near(px, Zarvo::Testing::Rgb(UI::Palette::kBackground), 12)) << indicator;
  }
}

TEST_F(BoardOverlapFrame, LongAmountsStayInsideTheirPanels) {
  // The welcome-back popup with an amount of many digits.
  auto* offline = tw.World().FindFirstOfType<Zarvo::Controllers::OfflineEarningController>();
  ASSERT_NE(offline, nullptr);
  offline->m_Income = 987654321.0F;
  offline->m_Multiplier = 2.5F;
  offline->Show();
  tw.StepRealSeconds(2.5);  // its claim button too
  ASSERT_TRUE(window.Read());
  ExpectTextsInsideTheirPanels(offline->GetObject());
  // The popup is answered before the level is ended, once its texts have been checked.
  offline->OnClickButtonNo();

  // The end of a level with many coins: the counter, the amount and the meter's buttons.
  Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 9'876'543'210'000LL;
  // This level's coins are counted apart from the player's total, and both are set before the
  // level finishes so that the end screen has long amounts to show. Both are beyond 32 bits.
  Zarvo::Data::PlayerData::Instance()->m_Data.m_InGameCurrencies.m_Coin.m_Value = 987'654'321'000LL;
  auto& game = *Zarvo::Managers::GameManager::Instance();
  game.FinishLevel();
  game.CompleteLevel();
  tw.StepSeconds(2.0);
  ASSERT_TRUE(window.Read());
  ExpectTextsInsideTheirPanels(*UI::CompletedScreen::Instance()->GetContentRoot());
  // The board's own cards, at the same coins.
  ExpectTextsInsideTheirPanels(*UI::GameScreen::Instance()->GetContentRoot());
}

// The ranged cards' "from > to" at any step of their ladders, up to the top: the two values and
// the arrow between them never run into each other nor past the card.
TEST_F(BoardOverlapFrame, RangedCardValuesNeverOverlapAtAnyStepOfTheLadder) {
  auto& manager = *Zarvo::IncrementalIdle::IncrementalManager::Instance();
  struct Case {
    const char* m_Card;
    const char* m_Property;
    int m_FromTop;  // steps below the ladder's top (-1: the first step)
  };
  // The offline card is tried at the first step, at two places in between and just below the top;
  // the other two only near the top. One step below the top is the last place with a next value
  // for "to".
  const Case kCases[] = {
      {"OfflineBtn", "OfflineEarning", -1}, {"OfflineBtn", "OfflineEarning", 250},
      {"OfflineBtn", "OfflineEarning", 160}, {"OfflineBtn", "OfflineEarning", 1},
      {"IncomeBtn", "Income", 1},           {"SpeedBtn", "Speed", 1},
  };
  UI::GameScreen& screen = *UI::GameScreen::Instance();
  Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 0;  // the free looks, prices in sight
  for (const Case& c : kCases) {
    Zarvo::IncrementalIdle::IncrementalProperty& property = *manager.GetProperty(c.m_Property);
    const int top = static_cast<int>(property.m_Values.size()) - 1;
    // With a top index of 300, 250 steps below it is index 50. If the ladder is shorter than that,
    // the index stops at 0, the first step.
    property.m_CurrentValueIndex = c.m_FromTop < 0 ? 0 : std::max(0, top - c.m_FromTop);
    // The index is written straight into the property, so the card needs frames to take up the new
    // values and draw them before they are measured.
    tw.StepFrames(2);
    ASSERT_TRUE(window.Read());
    const Engine::SceneObject* card = nullptr;
    for (const auto& button : screen.m_UpgradeCards)
      if (button.Get() != nullptr && button->GetObject().GetName() == c.m_Card) card = &button->GetObject();
    // Ends the test here, as the card is dereferenced from the next line on.
    ASSERT_NE(card, nullptr) << c.m_Card;
    const Box frame = BoxOf(*card->GetComponent<Engine::UI::RectTransform>(), c.m_Card);
    std::vector<Box> drawn;
    for (const char* part : {"From", "Arrow", "To"}) {
      const Engine::SceneObject* range = card->FindChild("Range");
      const Engine::SceneObject* object = range != nullptr ? range->FindChild(part) : nullptr;
      ASSERT_NE(object, nullptr) << part;
      const std::string& text = object->GetComponent<Engine::UI::Text>()->GetText();
      const Box own = BoxOf(*object->GetComponent<Engine::UI::RectTransform>(), part);
      // The same words may be drawn on another card, so only a box that lies on this part's own
      // rectangle is kept. It is renamed to carry both part and text for the failure messages.
      for (Box box : DrawnTexts(text))
        if (box.Overlaps(own)) drawn.push_back({std::string(part) + " \"" + text + "\"", box.m_Min, box.m_Max});
    }
    SCOPED_TRACE(std::string(c.m_Card) + " at step " + std::to_string(property.m_CurrentValueIndex));
    // Fewer than three means a value was not drawn, and more means one was matched twice; in
    // either case the pairs below would not be the three parts.
    ASSERT_EQ(drawn.size(), 3U) << "from, arrow and to each drawn once";
    ExpectTextsInsideTheirPanels(*card);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      // This measures against the card itself, while the check above uses the nearest image over
      // each text, which may be a smaller panel within the card.
      EXPECT_TRUE(drawn[i].Inside(frame)) << drawn[i] << " runs past " << frame;
      for (std::size_t j = i + 1; j < drawn.size(); ++j)
        EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << drawn[i] << " overlaps " << drawn[j];
    }
  }
}

}  // namespace
