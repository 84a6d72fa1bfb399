#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/gesture_input.h"
#include "game/economy/ads_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/services/ad_notifications.h"
#include "game/ui/completed_screen.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Managers::AdsManager;

namespace {

// The shipped content with the simulated network always filling, on a save past the tutorial.
struct InterstitialBreaks : Zarvo::Testing::ScreensFixture {
  int m_Opened = 0;

  void Start(int _levelIndex, const std::string& _remote = {}) {
    std::ofstream(tw.DataDir() / "data.json")
        << R"({"m_CurrentLevelIndex":)" << _levelIndex << R"(,"m_isTutorialCompleted":true})";
    if (!_remote.empty()) std::ofstream(tw.DataDir() / "remote-config.json") << _remote;
    BootAndPlay("always");
    tw.StepRealSeconds(2.0);  // the splash screen goes
    Zarvo::Managers::AdNotifications::Of(tw.World()).onInterstitialOpened.Add([this] { ++m_Opened; });
  }
  AdsManager& Ads() { return *AdsManager::Instance(); }
  Zarvo::Game::Grid& Grid() { return *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get(); }
  // A tap on the board now and then, as a player idling over it does.
  void PlayFor(double _seconds) {
    Zarvo::Testing::GestureDriver finger(tw);
    const glm::vec3 board = Grid().m_Slots.at(0)->GetTransform().GetPosition() + glm::vec3(0.0F, 2.5F, 0.0F);
    for (double t = 0.0; t < _seconds; t += 5.0) {
      finger.Pointer(Engine::PointerEvent::Kind::Down, board);
      finger.Pointer(Engine::PointerEvent::Kind::Up, board);
      tw.StepRealSeconds(5.0);
      // Rewarded videos are watched by no one here; a full-screen ad would be closed by the player.
      if (Ads().m_isAdShowing) return;
    }
  }
};

}  // namespace

// Ten minutes on the board of level 3: no interstitial while it is played; leaving the level is the
// break at which one comes.
TEST_F(InterstitialBreaks, TenMinutesOfPlayShowNoneAndTheLevelsEndShowsOne) {
  Start(2);
  ASSERT_FALSE(Ads().InterAutoShow()) << "the shipped content";
  ASSERT_GE(Ads().InterstitialCooldown(), 180.0F);
  PlayFor(600.0);
  EXPECT_EQ(m_Opened, 0) << "none during play";
  EXPECT_FALSE(Ads().m_isAdShowing);
  ASSERT_GT(Ads().m_InterstitialTimer, Ads().InterstitialCooldown()) << "one is due";
  Game().FinishLevel();
  Game().CompleteLevel();
  ASSERT_TRUE(tw.StepUntil([&] { return Press("RewardCollectBtn") || Press("NextBtn"); }, 600));
  ASSERT_TRUE(tw.StepUntil([&] { return m_Opened == 1; }, 600)) << "the level's end is the break";
  EXPECT_TRUE(Ads().m_isAdShowing);
}

// With the cadence turned on by a remote file, an ad that falls due while a gear is carried waits:
// the drop lands where it was made, and the ad follows.
TEST_F(InterstitialBreaks, WithAutoShowNoneComesDuringADragAndTheDropLands) {
  Start(2, R"({"Parameters": {"m_InterAutoShow": true, "m_InterStartCooldown": 0, "m_InterstitialCooldown": 6}})");
  ASSERT_TRUE(Ads().InterAutoShow());
  ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsInterstitialReady(); }, 600));
  Ads().m_InterstitialTimer = 0.0F;
  Zarvo::Game::BaseGridSlot* target = nullptr;
  for (const auto& slot : Grid().m_Slots)
    if (slot->IsCanBePlaced()) {
      target = slot.Get();
      break;
    }
  ASSERT_NE(target, nullptr);
  Zarvo::Game::BaseGridSlot& from = *Grid().m_MergeSlots.at(0).Get();
  if (from.m_PlacedGear) Grid().RemoveGear(from.m_PlacedGear.Get());
  from.CreateAndPlace("Gear_1");
  Zarvo::Game::Gear* gear = from.m_PlacedGear.Get();
  ASSERT_NE(gear, nullptr);
  tw.StepFrames(2);

  using Kind = Engine::PointerEvent::Kind;
  Zarvo::Testing::GestureDriver finger(tw);
  const glm::vec3 start = gear->GetTransform().GetPosition();
  const glm::vec3 over = target->GetTransform().GetPosition() - glm::vec3(0.0F, 1.0F, 0.0F);
  finger.Pointer(Kind::Down, start);
  finger.Pointer(Kind::Move, start + glm::vec3(0.3F, 0.3F, 0.0F));
  finger.Pointer(Kind::Move, over);
  // Held over the slot until well past the moment the ad fell due.
  EXPECT_FALSE(tw.StepUntil([&] { return Ads().m_isAdShowing || m_Opened > 0; }, 60 * 10));
  ASSERT_GT(Ads().m_InterstitialTimer, Ads().InterstitialCooldown()) << "the ad is due";
  finger.Pointer(Kind::Up, over);
  tw.StepSeconds(0.3);
  EXPECT_EQ(target->m_PlacedGear.Get(), gear) << "the drop lands where it was made";
  EXPECT_EQ(m_Opened, 0);
  EXPECT_TRUE(tw.StepUntil([&] { return m_Opened == 1; }, 60 * 5)) << "and the ad follows";
}
