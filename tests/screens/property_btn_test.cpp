/*
 * Checks the upgrade cards against a booted game: which look a card shows, what a purchase or a
 * watched video changes, and what its labels read. A test writes the state a card depends on
 * (coins, save, ladder, grid), steps a frame so the card picks it up, then reads or presses it.
 * IncrementValue is called directly where a refusal has to be reached past a disabled button.
 * Loops share one world, so a turn starts from what the last one left or put back. The pop-up test
 * uses a bare world instead, and the number test calls a plain formatter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/core/number_text.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/kit/screen_layout.h"
#include "game/ui/incremental_pop_up.h"
#include "game/ui/property_btn_add.h"
#include "game/ui/property_btn_income.h"
#include "game/ui/splash_screen.h"
#include "game/ui/currency_bar.h"
#include "tests/screens/screens_fixture.h"

using Outcome = Zarvo::Managers::ScriptedRewardedAds::Outcome;
using Zarvo::IncrementalIdle::IncrementalManager;
using Zarvo::IncrementalIdle::IncrementalProperty;
using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;

namespace {

// m_Button is the scene object's name, used to find and press the card. m_Id is the key of its
// property and also the tail of names built from it: Speed gives the event and the video placement
// "upgrade_Speed".
struct Upgrade {
  const char* m_Button;
  const char* m_Id;
};
// The upgrade cards of the game screen and the property each sells.
const Upgrade kUpgrades[] = {
    {"AddBtn", "Add"}, {"IncomeBtn", "Income"}, {"SpeedBtn", "Speed"}, {"OfflineBtn", "OfflineEarning"}};

struct UpgradeButtons : ScreensFixture {
  // Past the tutorial, with videos to be had (each answered as its test scripts it).
  void SetUp() override {
    BootAndPlay();
    Data().m_Data.m_isTutorialCompleted = true;
    ScriptAds();
  }

  // Looks the card up afresh by its object's name. An unknown name records a failure and hands
  // back the first card found, so the caller still gets a reference to go on with; that needs at
  // least one card in the world.
  UI::PropertyBtn& Button(const std::string& _name) {
    for (UI::PropertyBtn* button : tw.World().FindAllOfType<UI::PropertyBtn>())
      if (button->GetObject().GetName() == _name) return *button;
    ADD_FAILURE() << "no upgrade button " << _name;
    return *tw.World().FindFirstOfType<UI::PropertyBtn>();
  }
  static IncrementalProperty& Property(const std::string& _id) {
    return *IncrementalManager::Instance()->GetProperty(_id);
  }
  // The price belongs to the step after the current one, so it changes with each purchase: read it
  // before pressing. The next value is dereferenced, so the ladder must have a step left.
  static std::int64_t NextCost(const std::string& _id) { return Property(_id).GetNextValue()->m_Cost; }
  // The one look shown: "valid", "invalid", "free", "max", or "none"/"several".
  static std::string Look(const UI::PropertyBtn& _button) {
    std::string shown = "none";
    // Counted as well as named, so that two looks left on together read as "several" and not as
    // whichever came last in the list.
    int count = 0;
    const std::pair<const char*, Engine::SceneObject*> looks[] = {{"valid", _button.m_ValidState.Get()},
                                                                  {"invalid", _button.m_InValidState.Get()},
                                                                  {"free", _button.m_FreeState.Get()},
                                                                  {"max", _button.m_MaxState.Get()}};
    for (const auto& [name, object] : looks)
      if (object->IsActiveSelf()) {
        shown = name;
        ++count;
      }
    return count > 1 ? "several" : shown;
  }
  static bool Interactable(const UI::PropertyBtn& _button) { return _button.m_Btn->IsInteractable(); }
  static std::string Text(const UI::PropertyBtn::Texts& _texts) { return _texts.at(0)->GetText(); }
  // Goes through the active map and needs one to be set. A test that clears the active map has to
  // take its reference to the grid beforehand.
  Zarvo::Game::Grid& Grid() { return *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get(); }
};

// Enough coins win in these cases: the card sells, whatever the offer, the video or the tutorial
// say. Short of coins, it turns to the free look only if the offer is on, a video can be had and
// the tutorial is over; with one of the three missing it is disabled.
TEST_F(UpgradeButtons, EachShowsTheLookOfWhatThePlayerCanDo) {
  for (const Upgrade& upgrade : kUpgrades) {
    SCOPED_TRACE(upgrade.m_Button);
    UI::PropertyBtn& button = Button(upgrade.m_Button);
    const std::int64_t cost = NextCost(upgrade.m_Id);
    struct Case {
      std::int64_t m_Coins;
      bool m_FreeOffered;
      bool m_Video;     // a video can be had
      bool m_Tutorial;  // the first-play tutorial is running
      const char* m_Look;
      bool m_Interactable;
    };
    // The first rows fix the boundary: at a price of 100, 100 coins are enough and 99 are not. The
    // fourth to sixth rows each take away one condition of the free look.
    const Case cases[] = {{cost, true, true, false, "valid", true},
                          {cost + 1, false, true, false, "valid", true},
                          {cost - 1, true, true, false, "free", true},
                          {cost - 1, false, true, false, "invalid", false},
                          {cost - 1, true, false, false, "invalid", false},
                          {cost - 1, true, true, true, "invalid", false},
                          {cost, true, false, true, "valid", true},
                          {0, false, true, false, "invalid", false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.m_Coins << " coins, free offer " << c.m_FreeOffered << ", video "
                                      << c.m_Video << ", tutorial " << c.m_Tutorial);
      Coins() = c.m_Coins;
      button.m_isFreeActive = c.m_FreeOffered;
      m_Ads->m_Default = c.m_Video ? Outcome::Success : Outcome::Unavailable;
      Data().m_Data.m_isTutorialCompleted = !c.m_Tutorial;
      // The card takes over the new state during a frame, so nothing may be read before this step.
      tw.StepFrame();
      EXPECT_EQ(Look(button), c.m_Look);
      EXPECT_EQ(Interactable(button), c.m_Interactable);
      EXPECT_EQ(Text(button.m_CostTexts), std::to_string(cost)) << "small prices in full";
      EXPECT_EQ(Text(button.m_LevelTexts), "Level 1");
    }
    IncrementalProperty& property = Property(upgrade.m_Id);
    const int step = property.m_CurrentValueIndex;
    // Jumps straight to the last index of the ladder, where no next value is left to sell. The
    // huge sum of coins then shows that the top look does not depend on money.
    property.m_CurrentValueIndex = static_cast<int>(property.m_Values.size()) - 1;
    Coins() = 1'000'000'000;
    tw.StepFrame();
    EXPECT_EQ(Look(button), "max") << "the highest level, whatever the coins";
    EXPECT_FALSE(Interactable(button));
    property.m_CurrentValueIndex = step;
    // The last case switched the offer off. It already left the tutorial completed and a video
    // available, so this flag and the index above are all that has to be put back.
    button.m_isFreeActive = true;
  }
}

TEST_F(UpgradeButtons, EachBuysItsNextLevelWithCoinsAndReportsIt) {
  for (const Upgrade& upgrade : kUpgrades) {
    SCOPED_TRACE(upgrade.m_Button);
    const std::int64_t cost = NextCost(upgrade.m_Id);
    // Five coins over the price: a remainder of exactly 5 shows that the price was taken once and
    // in full.
    Coins() = cost + 5;
    tw.StepFrame();
    // Counted before the press, since buying Add puts a new gear on the grid during the press
    // itself.
    const std::size_t gears = Grid().m_Gears.size();
    ASSERT_TRUE(Press(upgrade.m_Button));
    EXPECT_EQ(Property(upgrade.m_Id).m_CurrentValueIndex, 1);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Transactions("coin", std::string("incremental_") + upgrade.m_Id + "_payout"),
              std::vector<std::int64_t>{-cost});
    const auto reported = Analytics("event", std::string("upgrade_") + upgrade.m_Id);
    ASSERT_EQ(reported.size(), 1U);
    // A report without a level reads as 0 and fails here. The number is not the upgrade's own
    // step: the next test buys a first step and expects the largest int, taken from the save's
    // level index.
    EXPECT_EQ(reported[0].value("level", 0), 1);
    EXPECT_EQ(Grid().m_Gears.size(), gears + (std::string(upgrade.m_Id) == "Add" ? 1U : 0U)) << "a gear only for Add";
    tw.StepFrame();
    // The label counts from 1 while the index counts from 0, so index 1 reads "Level 2".
    EXPECT_EQ(Text(Button(upgrade.m_Button).m_LevelTexts), "Level 2");
  }
}

// The level index is set to the largest int, where adding one would overflow. The report is
// expected to stay at that largest value and not turn negative.
TEST_F(UpgradeButtons, ThePurchaseReportsTheLevelNumberWithoutWrappingAtTheLastIndex) {
  Zarvo::Data::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = std::numeric_limits<int>::max();
  Coins() = NextCost("Income");
  tw.StepFrame();
  ASSERT_TRUE(Press("IncomeBtn"));
  const auto reported = Analytics("event", "upgrade_Income");
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_EQ(reported[0].value("level", 0), std::numeric_limits<int>::max());
}

// The refusal is checked at two places: the disabled button takes no press, and the purchase
// itself turns down a call that gets past the button. The one report comes from that second call.
TEST_F(UpgradeButtons, APurchaseThePlayerCannotPayIsRefusedAndStillReported) {
  UI::PropertyBtn& button = Button("IncomeBtn");
  const std::int64_t cost = NextCost("Income");
  Coins() = cost - 1;
  // With the offer on, a card short of coins would show the free look and take the press.
  button.m_isFreeActive = false;
  tw.StepFrame();
  EXPECT_FALSE(Press("IncomeBtn")) << "the disabled look takes no press";
  button.IncrementValue(false);  // a purchase made all the same
  EXPECT_TRUE(tw.Log().Contains("Insufficient Coin (Income)"));
  EXPECT_EQ(Property("Income").m_CurrentValueIndex, 0);
  EXPECT_EQ(Coins(), cost - 1);
  EXPECT_EQ(Analytics("event", "upgrade_Income").size(), 1U);
}

TEST_F(UpgradeButtons, TheFreeLookGrantsTheLevelOnlyForAWatchedVideo) {
  // Success comes last because the index is not reset between turns: the first two outcomes must
  // leave it at 0 before the third raises it to 1.
  for (const Outcome outcome : {Outcome::Skip, Outcome::Fail, Outcome::Success}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    // Scripted anew in each turn, so that the single request expected below belongs to this turn's
    // press.
    auto& ads = ScriptAds();
    ads.m_Script = {outcome};
    Coins() = 0;
    tw.StepFrame();
    ASSERT_EQ(Look(Button("SpeedBtn")), "free");
    ASSERT_TRUE(Press("SpeedBtn"));
    ASSERT_EQ(ads.m_Requests.size(), 1U);
    EXPECT_EQ(ads.m_Requests[0].m_Placement, "upgrade_Speed");
    EXPECT_FALSE(ads.m_Requests[0].m_Parameters.has_value());
    EXPECT_EQ(Property("Speed").m_CurrentValueIndex, outcome == Outcome::Success ? 1 : 0);
    EXPECT_EQ(Coins(), 0) << "a free level costs nothing";
  }
  EXPECT_TRUE(Analytics("event", "upgrade_Speed").empty()) << "only purchases report the upgrade event";
}

// A player buying on and on with the finger on a card: the purchase that spends the last coins
// turns the card into its video offer under that finger. The next tap, meant as another purchase,
// must not start a video; once the finger has lifted and the offer has been in view for a moment, a
// tap does.
TEST_F(UpgradeButtons, TheVideoOfferThatReplacesAPurchaseUnderTheFingerWaitsForAFreshTap) {
  // The touches below go to a point on the screen and not to a named button, so the splash has to
  // be gone from in front of the cards first.
  ASSERT_TRUE(tw.StepUntil([] { return !UI::SplashScreen::Instance()->GetContentRoot()->IsActiveSelf(); }));
  for (const Upgrade& upgrade : kUpgrades) {
    SCOPED_TRACE(upgrade.m_Button);
    auto& ads = ScriptAds();
    const glm::vec2 card = CentreOf(upgrade.m_Button);
    // Each card climbs three steps here: from 0 to 1 for coins, to 2 for the video and to 3 for
    // coins again.
    const int level = Property(upgrade.m_Id).m_CurrentValueIndex;
    // Exactly the price, so the purchase leaves nothing and the card has to change to its offer
    // while the same point is touched again.
    Coins() = NextCost(upgrade.m_Id);
    tw.StepFrame();
    ASSERT_EQ(Look(Button(upgrade.m_Button)), "valid");
    Touch(card);
    ASSERT_EQ(Property(upgrade.m_Id).m_CurrentValueIndex, level + 1) << "bought with the last coins";
    ASSERT_EQ(Look(Button(upgrade.m_Button)), "free");
    Touch(card);
    EXPECT_TRUE(ads.m_Requests.empty()) << "the tap right after the purchase asked for a video";
    // A tenth of a second beyond the waiting time, so the next touch falls clearly after the offer
    // has become ready.
    tw.StepRealSeconds(UI::ScreenLayout::kAppearingArmSeconds + 0.1);
    Touch(card);
    ASSERT_EQ(ads.m_Requests.size(), 1U) << "a fresh tap on the offer asks for the video";
    EXPECT_EQ(ads.m_Requests[0].m_Placement, std::string("upgrade_") + upgrade.m_Id);
    EXPECT_EQ(Property(upgrade.m_Id).m_CurrentValueIndex, level + 2);
    // With coins again the card sells for coins at once, tap after tap.
    Coins() = NextCost(upgrade.m_Id) * 3;
    tw.StepFrame();
    Touch(card);
    EXPECT_EQ(Property(upgrade.m_Id).m_CurrentValueIndex, level + 3) << "a purchase for coins waits for nothing";
  }
}

// Fills every merge slot, checks that the card closes although coins abound, then frees a single
// slot and checks that it opens again.
TEST_F(UpgradeButtons, TheAddButtonWaitsForAFreeInventorySlot) {
  UI::PropertyBtn& add = Button("AddBtn");
  Coins() = 1'000'000;
  // Gears bought until the inventory is full.
  std::vector<Zarvo::Game::MergeSlot*> filled;
  for (std::size_t i = 0; i < Grid().m_MergeSlots.size(); ++i) {
    // The empty slot is noted before the gear is granted, because the gear lands in it and the
    // grid then answers with another one. As many gears are granted as there are slots, which
    // relies on the slots starting out empty.
    filled.push_back(Grid().GetEmptyMergeSlot());
    IncrementalManager::Instance()->IncrementValueRewarded("Add");
  }
  ASSERT_EQ(Grid().GetEmptyMergeSlot(), nullptr);
  tw.StepFrame();
  EXPECT_EQ(Look(add), "invalid") << "a bought gear would have nowhere to go";
  EXPECT_FALSE(Interactable(add));
  // The gear is read before EmptyIt, after which the slot no longer leads to it. The grid keeps
  // its own list, so the gear has to be taken out there as well.
  Zarvo::Game::Gear* gear = filled.back()->m_PlacedGear.Get();
  filled.back()->EmptyIt();
  Grid().RemoveGear(gear);
  tw.StepFrames(2);
  EXPECT_EQ(Look(add), "valid");
  EXPECT_TRUE(Interactable(add));
}

// A ladder whose gear level climbs along a curve has values between two levels: the card names the
// gear the purchase brings, not the nearest level.
TEST_F(UpgradeButtons, TheAddButtonNamesTheLevelOfTheGearItBrings) {
  IncrementalProperty& add = Property("Add");
  UI::PropertyBtn& button = Button("AddBtn");
  Coins() = 1'000'000;
  for (const float value : {2.0F, 2.9F, 3.5F}) {
    SCOPED_TRACE(value);
    // Rewrites the step after the current one. Each click below moves the index on, so the next
    // turn writes to a fresh step.
    add.m_Values[static_cast<std::size_t>(add.m_CurrentValueIndex) + 1].m_Value = value;
    tw.StepFrame();
    // The fraction is cut off, not rounded: 2.9 gives level 2 and 3.5 gives level 3, where
    // rounding would name 3 and 4.
    const int level = static_cast<int>(value);
    EXPECT_EQ(Text(button.m_ValueTexts), "LEVEL " + std::to_string(level));
    // Taken before the click, so that the gear the purchase brings can be found in it afterwards.
    Zarvo::Game::MergeSlot* slot = Grid().GetEmptyMergeSlot();
    ASSERT_NE(slot, nullptr);
    button.OnClick();
    ASSERT_NE(slot->m_PlacedGear.Get(), nullptr);
    EXPECT_EQ(slot->m_PlacedGear->m_Level, level);
    Zarvo::Game::Gear* gear = slot->m_PlacedGear.Get();
    slot->EmptyIt();
    Grid().RemoveGear(gear);
  }
}

TEST_F(UpgradeButtons, TheAddButtonRefusesAGearTheBoardCannotTake) {
  Zarvo::Game::MapController& maps = *Zarvo::Game::MapController::Find();
  IncrementalProperty& add = Property("Add");
  // The value, the active map and the grid are kept before anything is broken. The grid is reached
  // through the active map, which the second case clears.
  const float value = add.m_Values[1].m_Value;
  const Engine::Ref<Zarvo::Game::Map> active = maps.m_ActiveMap;
  Zarvo::Game::Grid& grid = Grid();
  struct Case {
    const char* m_Name;
    std::function<void()> m_Break;
  };
  const Case cases[] = {
      {"a ladder value beyond the gear pack", [&] { add.m_Values[1].m_Value = 999.0F; }},
      {"no board: the saved map index names no map", [&] { maps.m_ActiveMap = {}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    c.m_Break();
    Coins() = 1'000'000;
    tw.StepFrame();
    UI::PropertyBtn& button = Button("AddBtn");
    EXPECT_EQ(Look(button), "invalid") << "the card shows it cannot be bought";
    EXPECT_FALSE(Interactable(button));
    // Both ways to gain a level are tried, with coins (false) and granted (true). Neither may move
    // the index, take coins or add a gear.
    const std::size_t gears = grid.m_Gears.size();
    button.IncrementValue(false);  // a purchase made all the same
    button.IncrementValue(true);   // or granted for a video
    EXPECT_EQ(add.m_CurrentValueIndex, 0);
    EXPECT_EQ(Coins(), 1'000'000) << "no coins taken for nothing";
    EXPECT_EQ(grid.m_Gears.size(), gears);
    EXPECT_TRUE(tw.Log().Contains("Add refused"));
    // Both are put back whichever was broken, so the second case starts from a sound ladder and
    // the final check from a sound board.
    add.m_Values[1].m_Value = value;
    maps.m_ActiveMap = active;
  }
  tw.StepFrame();
  EXPECT_EQ(Look(Button("AddBtn")), "valid") << "a board that can take the gear sells it again";
}

TEST_F(UpgradeButtons, RangedButtonsShowTheValueNowAndAfterTheNextLevel) {
  struct Case {
    const char* m_Button;
    const char* m_From;
    const char* m_To;
  };
  // The values of the shipped ladders' first two levels, in each button's unit.
  const auto percent = [&](const char* _id, int _step) {
    return Zarvo::Core::WholeNumber(Property(_id).m_Values[static_cast<std::size_t>(_step)].m_Value) + "%";
  };
  // The ladder holds only what is added to the base of 135, so a first step of 0 reads as 135
  // degrees per second.
  const auto speed = [&](int _step) {
    return Zarvo::Core::WholeNumber(135.0F + Property("Speed").m_Values[static_cast<std::size_t>(_step)].m_Value) +
           "\u00B0/s";
  };
  // The cases below keep bare pointers into these strings, so the strings need a home that
  // outlives them; pointers into temporaries would dangle.
  const std::string texts[][2] = {{percent("Income", 0), percent("Income", 1)},
                                  {speed(0), speed(1)},
                                  {percent("OfflineEarning", 0), percent("OfflineEarning", 1)}};
  const Case cases[] = {{"IncomeBtn", texts[0][0].c_str(), texts[0][1].c_str()},
                        {"SpeedBtn", texts[1][0].c_str(), texts[1][1].c_str()},
                        {"OfflineBtn", texts[2][0].c_str(), texts[2][1].c_str()}};
  EXPECT_EQ(std::string(cases[1].m_From), "135\u00B0/s") << "the starter's base speed before any step";
  tw.StepFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Button);
    // A cast to a reference throws if the card is of another type, so all three cards must be, or
    // derive from, the income card.
    auto& button = dynamic_cast<UI::PropertyBtn_Income&>(Button(c.m_Button));
    EXPECT_EQ(Text(button.m_ValueFroms), c.m_From);
    EXPECT_EQ(Text(button.m_ValueTos), c.m_To);
  }
  IncrementalProperty& income = Property("Income");
  income.m_CurrentValueIndex = static_cast<int>(income.m_Values.size()) - 1;
  tw.StepFrame();
  auto& button = dynamic_cast<UI::PropertyBtn_Income&>(Button("IncomeBtn"));
  EXPECT_EQ(Text(button.m_ValueFroms), Zarvo::Core::WholeNumber(income.m_Values.back().m_Value) + "%");
  // Compared with the text from the earlier frame at index 0: the "from" label moves to the last
  // value while the "to" label is left untouched.
  EXPECT_EQ(Text(button.m_ValueTos), texts[0][1]) << "at the top the next value keeps its last text";
}

// 1250 is 1.25 thousand; one decimal is kept and the half goes up, which gives "1.3K". Without the
// flag the same price is written in full.
TEST_F(UpgradeButtons, PricesAreAbbreviatedOnlyWhenAsked) {
  UI::PropertyBtn& button = Button("IncomeBtn");
  Property("Income").m_Values[1].m_Cost = 1250;
  for (const bool pretty : {false, true}) {
    button.m_PrettyValue = pretty;
    tw.StepFrame();
    EXPECT_EQ(Text(button.m_CostTexts), pretty ? "1.3K" : "1250");
  }
}

TEST(IncrementalPopUp, ClosesWhenEnabledAndFollowsShowAndHide) {
  Zarvo::Testing::TestWorld tw;
  auto& feedbacks = tw.Create("Feedbacks");
  auto& object = tw.Create("PopUp");
  auto& panel = object.CreateChild("Panel");
  auto& popUp = object.AddComponent<UI::IncrementalPopUp>();
  popUp.m_ShowFeedbacks = &UI::ScreenLayout::Switch(feedbacks, "Show", panel, true);
  popUp.m_HideFeedbacks = &UI::ScreenLayout::Switch(feedbacks, "Hide", panel, false);
  // Switched off and on so that enabling runs with both feedbacks in place; they were not yet set
  // when the component was added.
  object.SetActive(false);
  object.SetActive(true);
  tw.StepFrame();
  EXPECT_FALSE(popUp.m_isShowed);
  EXPECT_FALSE(panel.IsActiveSelf());
  popUp.Show();
  EXPECT_TRUE(popUp.m_isShowed);
  EXPECT_TRUE(panel.IsActiveSelf());
  popUp.Hide();
  EXPECT_FALSE(popUp.m_isShowed);
  EXPECT_FALSE(panel.IsActiveSelf());
}

// A purchase lights its card and the coin bar up for a moment; a press that buys nothing does not.
TEST_F(UpgradeButtons, APurchaseFlashesItsCardAndTheCoinBar) {
  UI::PropertyBtn& income = Button("IncomeBtn");
  auto alpha = [](const Engine::SceneObject& _parent) {
    return _parent.FindChild("Flash")->GetComponent<Engine::UI::Image>()->GetColor().a;
  };
  auto* bar = tw.World().FindFirstOfType<UI::CurrencyBar>();
  ASSERT_NE(bar, nullptr);
  auto& save = *Zarvo::Data::PlayerData::Instance();
  // Coins for one purchase exactly, so the click buys and does not ask for a video.
  save.m_Data.m_Currencies.m_Coin.m_Value = NextCost("Income");
  tw.StepFrame();
  income.OnClick();
  tw.StepFrame();
  EXPECT_GT(alpha(income.GetObject()), 0.2F);
  EXPECT_GT(alpha(bar->GetObject()), 0.2F);
  tw.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(alpha(income.GetObject()), 0.0F);
  EXPECT_FLOAT_EQ(alpha(bar->GetObject()), 0.0F);

  UI::PropertyBtn& speed = Button("SpeedBtn");
  save.m_Data.m_Currencies.m_Coin.m_Value = 0;
  tw.StepFrame();
  // With no coins a click would go to the video offer, so the purchase is called directly to reach
  // its refusal.
  speed.IncrementValue(false);  // refused: no coins
  tw.StepFrame();
  EXPECT_FLOAT_EQ(alpha(speed.GetObject()), 0.0F);
  EXPECT_FLOAT_EQ(alpha(bar->GetObject()), 0.0F);
}

}  // namespace

TEST(PropertyBtnNumbers, TheDefaultFormReadsAsWrittenWithoutFloatNoiseOrExponents) {
  // Seven significant digits are kept: 12345678 fits a float exactly and still reads "12345680",
  // padded with a zero and not written with an exponent. Not-a-number reads "0".
  const struct {
    float m_Value;
    const char* m_Text;
  } cases[] = {
      {10.0F, "10"},          {12.5F, "12.5"},     {1.5F, "1.5"},     {7.06F, "7.06"},
      {0.1F + 0.2F, "0.3"},   {-3.25F, "-3.25"},   {0.0F, "0"},       {12345678.0F, "12345680"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Zarvo::Core::DefaultNumber(c.m_Value), c.m_Text) << c.m_Value;
}
