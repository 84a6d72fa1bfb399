/*
 * Runs the booted game with gears on its board and checks how ads, the break popup and the board
 * affect each other over stepped time. The fixture boots, gets past the tutorial and fills three
 * slots before a test changes the ad settings it needs. One test follows a break from its notice
 * through the interstitial to the payment, one keeps the popup closed while automatic showing is
 * off, and one has an ad put a moved gear back.
 */
#include <gtest/gtest.h>

#include "game/economy/ad_break.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "tests/ads/ads_fixture.h"

using Zarvo::Testing::AdsFixture;
using Zarvo::Testing::LinesOfKind;

namespace {

// The booted game's active board with a short chain of gears that earns.
struct AdBreakFlow : AdsFixture {
  Zarvo::Game::Map* map = nullptr;

  void SetUp() override {
    BootReady();
    PastTheTutorial();
    const auto* controller = Zarvo::Game::MapController::Find();
    ASSERT_NE(controller, nullptr);
    map = controller->GetActiveMap();
    ASSERT_NE(map, nullptr);
    int level = 1;
    for (const char* id : {"Slot_1", "Slot_2", "Slot_3"}) Put(id, level++);
    tw.StepSeconds(0.5);  // the grid re-synchronises its power after a placement
  }
  // Finds the slot by id, unlocks it and places the gear template at index _level - 1, so level 1
  // takes entry 0. An unknown id fails the test.
  void Put(const std::string& _slotId, int _level) {
    for (const auto& ref : map->m_Grid->m_Slots)
      if (auto* slot = ref.Get(); slot && slot->m_Id == _slotId) {
        slot->SetState(Zarvo::Game::BaseGridSlot::State::Unlocked);
        slot->CreateAndPlace(Zarvo::Game::GearPacks::TemplateAt(map->m_GearPackList.get(), _level - 1)->GetId());
        return;
      }
    FAIL() << "no slot " << _slotId;
  }
};

}  // namespace

TEST_F(AdBreakFlow, TheBreakOpensBeforeTheInterstitialAndPaysSecondsOfTheBoardsIncomeAfterItCloses) {
  ASSERT_GT(map->GetTotalIncomePerSecond(), 0.0F);
  Ads().SetInterStartCooldown(0.0F);
  Ads().SetInterstitialCooldown(6.0F);
  Ads().SetInterstitialStartLevel(1);
  Ads().SetInterAutoShow(true);
  Ads().m_InterstitialTimer = 0.0F;
  auto* adBreak = tw.World().FindFirstOfType<Zarvo::UI::AdBreak>();
  ASSERT_NE(adBreak, nullptr);

  std::vector<std::string> order;
  float incomeAtOpen = -1.0F;
  // The notice can come again on later frames while the break is due, so only the first is
  // recorded. The income is read at that moment because the popup's promise is worked out from it.
  Ads().onAdBreakOpened.Add([&] {
    if (incomeAtOpen < 0.0F) {
      incomeAtOpen = map->GetTotalIncomePerSecond();
      order.emplace_back("break");
    }
  });
  Ads().onInterstitialOpened.Add([&] { order.emplace_back("interstitial"); });
  ASSERT_TRUE(tw.StepUntil([&] { return Ads().m_isAdShowing; }, 60 * 10));
  EXPECT_EQ(order, (std::vector<std::string>{"break", "interstitial"}));
  ASSERT_TRUE(adBreak->m_isShowing);
  const float promised = incomeAtOpen * Parameters().m_AdBreakIncomeMultiplier;
  EXPECT_FLOAT_EQ(adBreak->m_LastIncome, promised);
  EXPECT_EQ(adBreak->m_IncomeText->GetText(), Zarvo::UI::AdBreak::IncomeText(promised));

  // The interstitial counts down, closes, and the break pays its close delay later.
  ASSERT_TRUE(tw.StepUntil([&] { return !Ads().m_isAdShowing; }, 60 * 10));
  // Keeps another interstitial from following by itself while the payment is checked.
  Ads().SetInterAutoShow(false);
  // The two steps bracket the close delay: still open 0.1 seconds before its end, closed 0.1
  // seconds after.
  tw.StepRealSeconds(Parameters().m_AdBreakCloseDelay - 0.1);
  EXPECT_TRUE(adBreak->m_isShowing);
  tw.StepRealSeconds(0.2);
  EXPECT_FALSE(adBreak->m_isShowing);
  std::vector<std::int64_t> paid;
  for (const auto& line : LinesOfKind(AnalyticsLines(), "transaction"))
    if (line.value("source", "") == "ad_break") paid.push_back(line.value("amount", std::int64_t{-1}));
  // The cast drops the fraction, and comparing with a list of one also rules out a second payment.
  EXPECT_EQ(paid, (std::vector<std::int64_t>{static_cast<std::int64_t>(promised)}));
}

TEST_F(AdBreakFlow, WithoutInterstitialsShownByThemselvesNoBreakOpens) {
  Ads().SetInterStartCooldown(0.0F);
  Ads().SetInterstitialCooldown(2.0F);
  Ads().SetInterstitialStartLevel(1);
  Ads().SetInterAutoShow(false);
  Ads().m_InterstitialTimer = 0.0F;
  auto* adBreak = tw.World().FindFirstOfType<Zarvo::UI::AdBreak>();
  ASSERT_NE(adBreak, nullptr);
  int notices = 0;
  Ads().onAdBreakOpened.Add([&] { ++notices; });
  tw.StepRealSeconds(6.0);
  // The notice is raised even with automatic showing off, and the popup is what ignores it.
  // Without this count the closed popup below could just mean that no break had fallen due.
  EXPECT_GT(notices, 0) << "the cadence did call for a break";
  EXPECT_FALSE(adBreak->m_isShowing);
  EXPECT_FALSE(adBreak->m_Container->IsActiveSelf());
  EXPECT_FALSE(Ads().m_isAdShowing);
}

TEST_F(AdBreakFlow, AGearCarriedWhenAnAdOpensGoesBackToItsSlot) {
  Zarvo::Game::Gear* gear = nullptr;
  for (const auto& ref : map->m_Grid->m_Slots)
    if (auto* slot = ref.Get(); slot && slot->m_Id == "Slot_2") gear = slot->m_PlacedGear.Get();
  ASSERT_NE(gear, nullptr);
  Ads().SetInterstitialStartLevel(1);
  for (const char* kind : {"interstitial", "rewarded"}) {
    SCOPED_TRACE(kind);
    // Each round uses up one ad, so both kinds must be loaded again before the next.
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsInterstitialReady() && Ads().IsRewardedReady(); }, 600));
    gear->GetTransform().SetLocalPosition({0.6F, 0.4F, -1.0F});  // lifted off the board by a finger
    if (std::string(kind) == "interstitial") {
      // The timer has to be above the cooldown, not equal to it, for the request to be accepted.
      Ads().m_InterstitialTimer = Ads().InterstitialCooldown() + 1.0F;
      ASSERT_TRUE(Ads().ShowInterstitial());
    } else {
      ASSERT_TRUE(Ads().ShowRewarded("Boost_Speed", std::nullopt, {}, {}, {}));
    }
    tw.StepRealSeconds(0.5);
    EXPECT_TRUE(Ads().m_isAdShowing);
    // Local zero is the gear's resting place in its slot.
    EXPECT_EQ(gear->GetTransform().GetLocalPosition(), glm::vec3(0.0F));
    ASSERT_TRUE(tw.StepUntil([&] { return !Ads().m_isAdShowing; }, 60 * 15));
  }
}
