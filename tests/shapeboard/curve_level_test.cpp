/*
 * Plays the curve board in a test world with a scripted ad source, checking that the unlock card
 * opens a curve for a video, that the curve then pays, and that the card shows its price whether
 * or not the coins suffice. Each test calls Boot first, which steps the world until play has begun
 * and the board can be found. Board, player data and managers are reached through static
 * accessors, so the tests read and write the state the running game uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/utilities.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/flow/game_manager.h"
#include "game/scenes/curve_board_builder.h"
#include "game/scenes/game_launcher.h"
#include "game/shapeboard/lissajous_controller.h"
#include "game/ui/income_per_second_for_gear.h"
#include "game/ui/property_btn_unlock_curve.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Game::LissajousController;
using Zarvo::Managers::GameManager;

// The curve board as a tester opens it (--scene CurveBoard_1), played by hand.
struct CurveLevel : ::testing::Test {
  static Zarvo::Testing::TestWorld::Options Bare() {
    Zarvo::Testing::TestWorld::Options o;
    // No scene is named here; Boot picks the curve board through the launch options.
    o.m_SceneName.clear();
    return o;
  }
  Zarvo::Testing::TestWorld tw{Bare()};
  // Shared ownership lets a test go on reading m_Requests after Boot has handed the object to the
  // game.
  std::shared_ptr<Zarvo::Managers::ScriptedRewardedAds> ads = std::make_shared<Zarvo::Managers::ScriptedRewardedAds>();

  void Boot() {
    const auto remote = tw.DataDir() / "remote.json";
    std::ofstream(remote) << R"({"Parameters": {"m_IsDebug": true}})";
    Zarvo::Game::LaunchOptions options;
    options.m_Scene = Zarvo::Game::CurveBoardBuilder::kSceneName;
    options.m_RemoteConfig = remote;
    options.m_Ads = "always";
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), options, error)) << error;
    // Must precede any press on a video offer, or the request would not be recorded in the object
    // the tests inspect.
    Zarvo::Managers::RewardedAds::Install(tw.World(), ads);
    Zarvo::Testing::JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] {
      const GameManager* game = GameManager::Instance();
      return game != nullptr && game->m_State == GameManager::State::Playing && LissajousController::Find() != nullptr;
    }));
  }
};

TEST_F(CurveLevel, TheCardOpensACurveForAVideoAndTheCurveEarns) {
  Boot();
  LissajousController* board = LissajousController::Find();
  ASSERT_EQ(board->UnlockedCount(), 0);
  tw.StepFrames(2);
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "UnlockCurveBtn"));
  ASSERT_TRUE(tw.StepUntil([&] { return board->UnlockedCount() == 1; }, 600));
  ASSERT_EQ(ads->m_Requests.size(), 1U);
  EXPECT_EQ(ads->m_Requests[0].m_Placement, "upgrade_UnlockCurve");
  tw.StepFrames(2);
  // The HUD's rate reads the curve board: 50 coins every 10 s.
  const auto* rate = tw.World().FindFirstOfType<Zarvo::Game::IncomePerSecondForGear>();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->m_Text.Get()->GetText(), "5.0/s");
  // Read after the unlock, so only coins that arrive from here on count towards the gain.
  const std::int64_t before = Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value;
  // One 10 s tour plus half a second to spare; the check below is a lower bound, so further income
  // does no harm.
  tw.StepSeconds(10.5);
  EXPECT_GE(Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value,
            before + board->m_InsideCurves.front().Get()->m_PerEarningTour);
}

}  // namespace

namespace {

// Whether a text under _root that is shown reads _text.
bool ShowsText(const Engine::SceneObject& _root, const std::string& _text) {
  std::vector<Engine::UI::Text*> texts;
  _root.GetComponentsInChildren<Engine::UI::Text>(texts);
  return std::any_of(texts.begin(), texts.end(), [&](const Engine::UI::Text* _t) {
    // A text inside a hidden parent does not count, and the match is exact.
    return _t->GetObject().IsActiveInHierarchy() && _t->GetText() == _text;
  });
}

}  // namespace

TEST_F(CurveLevel, TheCardShowsThePriceOfTheNextCurveInEveryLook) {
  Boot();
  tw.StepFrames(2);
  auto* card = tw.World().FindFirstOfType<Zarvo::UI::propertyBtn_UnlockCurve>();
  ASSERT_NE(card, nullptr);
  const auto* property = Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty("UnlockCurve");
  ASSERT_NE(property, nullptr);
  const std::string price = Zarvo::Core::Utilities::Utilities::GetPrettyValue(property->GetNextValue()->m_Cost);
  // A reference, so the loop's assignments change the live balance.
  auto& coins = Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value;
  // Short of the price: the video offer, with the price beside it; enough: the price to pay.
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "affordable" : "offered for a video");
    // The rich case holds exactly the cost, the smallest balance that must count as affordable;
    // the other holds nothing.
    coins = rich ? property->GetNextValue()->m_Cost : 0;
    tw.StepFrames(2);
    EXPECT_EQ(card->m_FreeState->IsActiveSelf(), !rich);
    EXPECT_TRUE(ShowsText(card->GetObject(), price)) << price;
    EXPECT_TRUE(ShowsText(card->GetObject(), "NEW CURVE"));
  }
}
