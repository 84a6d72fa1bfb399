/*
 * Tests the simulated full-screen ads and banner as the player meets them: the texts drawn, the
 * presses they take from the game and the result they report. The fixture installs the network in
 * a test world, waits until both full-screen kinds are loaded and counts the presses that reach
 * the game. Tests then show an ad, step real time and tap by canvas position or by script. The ad
 * lengths set there, 5 and 8 seconds, are the numbers the expected texts and waits rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_overlay.h"
#include "engine/ads/ad_service.h"
#include "engine/ads/simulated_ad_network.h"
#include "engine/camera/camera_system.h"
#include "engine/input/gesture_input.h"
#include "engine/input/input_script_player.h"
#include "engine/input/press_command.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "tests/support/test_world.h"

using Engine::SimulatedAdNetwork;
using Result = Engine::AdNetwork::RewardedResult;

namespace {

// The simulated network in a headless world with its drawing and its hold on the finger.
struct OverlayFixture : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  // Borrowed: the network is handed over to the ad service in SetUp.
  SimulatedAdNetwork* net = nullptr;
  int fingerDowns = 0;
  std::vector<Result> results;

  void SetUp() override {
    Engine::SimulatedAdSettings settings;
    settings.m_InitializeSeconds = 0.0F;
    settings.m_LoadSeconds = 0.1F;
    settings.m_InterstitialSeconds = 5.0F;
    settings.m_RewardedSeconds = 8.0F;
    // Install returns the general network, and the cast brings back the simulated one for calls
    // such as QueueOutcome and GetView.
    net = dynamic_cast<SimulatedAdNetwork*>(
        &Engine::AdService::Install(tw.World(), std::make_unique<SimulatedAdNetwork>(settings)));
    net->SetRewardedResultCallback([this](Result _r) { results.push_back(_r); });
    net->Initialize("0123456ab");
    auto& listener = tw.Create("Listener");
    // Counts only presses that get past the ad layer, so an unchanged count means that the ad took
    // the press.
    Engine::GestureInput::Of(tw.World()).FingerDown().Connect(&listener, [this](const Engine::Finger&) { ++fingerDowns; });
    ASSERT_TRUE(tw.StepUntil([&] { return net->IsInterstitialReady() && net->IsRewardedAvailable(); }, 120));
  }
  glm::vec2 Canvas() { return glm::vec2(Engine::Renderer::Of(tw.World()).GetView().m_CanvasSize); }
  std::vector<std::string> Drawn() {
    std::vector<std::string> texts;
    for (const auto& t : Engine::Renderer::Of(tw.World()).GetPainter().Texts()) texts.push_back(t.m_Text);
    return texts;
  }
  bool DrawnText(const std::string& _text) {
    const auto texts = Drawn();
    return std::find(texts.begin(), texts.end(), _text) != texts.end();
  }
  void Tap(const glm::vec2& _canvasPoint) {
    auto& input = Engine::GestureInput::Of(tw.World());
    input.Push({Engine::PointerEvent::Kind::Down, 1, _canvasPoint});
    // The press and the release each get a frame of their own, so the input sees a down and then
    // an up.
    tw.StepFrame();
    input.Push({Engine::PointerEvent::Kind::Up, 1, _canvasPoint});
    tw.StepFrame();
  }
};

}  // namespace

TEST_F(OverlayFixture, AFullScreenAdDrawsItsRealTimeCountdownAndCloseButton) {
  EXPECT_FALSE(DrawnText("Advertisement"));
  net->ShowInterstitial();
  tw.StepFrame();
  tw.StepFrame();  // drawn from the frame after it opened
  EXPECT_TRUE(DrawnText("Advertisement"));
  EXPECT_TRUE(DrawnText("X"));
  EXPECT_TRUE(DrawnText("5"));
  EXPECT_TRUE(DrawnText("Closes in 5 s"));
  tw.Time().SetTimeScale(0.25F);
  tw.StepRealSeconds(2.0);
  // 5 seconds less 2 real ones leaves 3. At a quarter speed a countdown in game time would have
  // moved by only half a second.
  EXPECT_TRUE(DrawnText("Closes in 3 s"));
  // This makes 5.1 real seconds in all, just past the end of the ad.
  tw.StepRealSeconds(3.1);
  EXPECT_FALSE(DrawnText("Advertisement"));
}

TEST_F(OverlayFixture, WhileAnAdIsUpPressesGoToItAndTheCloseButtonClosesIt) {
  Tap(0.5F * Canvas());
  EXPECT_EQ(fingerDowns, 1);  // no ad: the game has the finger
  // StayOpen keeps the ad up until it is closed by hand, so only the tap on the X can end it.
  net->QueueOutcome(SimulatedAdNetwork::Outcome::StayOpen);
  net->ShowRewarded();
  tw.StepFrame();
  ASSERT_TRUE(net->GetView().m_FullScreen);
  // The centre is away from the close button: the ad takes the press but neither closes nor
  // reports a result.
  Tap(0.5F * Canvas());
  EXPECT_EQ(fingerDowns, 1);
  EXPECT_TRUE(net->GetView().m_FullScreen);
  EXPECT_TRUE(results.empty());
  tw.StepRealSeconds(2.0);
  Tap(Engine::AdOverlay::CloseCentre(Canvas()));
  EXPECT_FALSE(net->GetView().m_FullScreen);
  // Closed after about 2 of its 8 seconds, so the reward is not earned.
  EXPECT_EQ(results, (std::vector<Result>{Result::Skipped}));  // closed before its end
  EXPECT_EQ(fingerDowns, 1);
  Tap(0.5F * Canvas());
  EXPECT_EQ(fingerDowns, 2);
}

TEST_F(OverlayFixture, AScriptsPressIsTakenByAFullScreenAdAsAFingersWouldBe) {
  int clicks = 0;
  tw.Create("PlayBtn").AddComponent<Engine::UI::Button>().m_OnClick.Connect(nullptr, [&clicks] { ++clicks; });
  auto player = std::make_unique<Engine::InputScriptPlayer>();
  Engine::AddPressCommand(*player, tw.World());
  // The script runs on the time stepped below: the press at 0 comes before the ad, the one at 0.5
  // while it covers the button, and the one at 3 after it has been closed.
  ASSERT_TRUE(player->Load("0 press PlayBtn\n0.5 press PlayBtn\n3 press PlayBtn\n"));
  Engine::GestureInput::Of(tw.World()).AddSource(std::move(player));
  tw.StepRealSeconds(0.1);
  EXPECT_EQ(clicks, 1) << "no ad: the button has the press";
  net->QueueOutcome(SimulatedAdNetwork::Outcome::StayOpen);
  net->ShowRewarded();
  tw.StepRealSeconds(0.6);
  ASSERT_TRUE(net->GetView().m_FullScreen);
  EXPECT_EQ(clicks, 1) << "the button lies under the ad";
  // The line number is that of the script, whose second line is the press at 0.5 seconds.
  EXPECT_TRUE(tw.Log().Contains("line 2: the press on 'PlayBtn' was taken"));
  EXPECT_TRUE(net->GetView().m_FullScreen) << "and the press did not close it";
  tw.StepRealSeconds(1.5);
  Tap(Engine::AdOverlay::CloseCentre(Canvas()));
  ASSERT_FALSE(net->GetView().m_FullScreen);
  // Takes the script past 3 seconds, so its last press finds the button free again.
  tw.StepRealSeconds(1.0);
  EXPECT_EQ(clicks, 2);
}

// A headless run that draws nothing still closes the ad where a script's tap meets its X.
TEST_F(OverlayFixture, AScriptsTapClosesTheAdInARunThatDrawsNothing) {
  // The view keeps the last canvas it drew on, here one of another size than the screen's.
  Engine::CameraSystem::Of(tw.World()).SetScreenSize({540.0F, 960.0F});
  // This frame stores the canvas of 540 by 960 in the view. Drawing stops before the screen grows,
  // so the view keeps the old size.
  tw.StepFrame();
  Engine::Renderer::Of(tw.World()).SetEnabled(false);
  Engine::CameraSystem::Of(tw.World()).SetScreenSize({1080.0F, 1920.0F});
  net->QueueOutcome(SimulatedAdNetwork::Outcome::StayOpen);
  net->ShowRewarded();
  tw.StepRealSeconds(0.5);
  ASSERT_TRUE(net->GetView().m_FullScreen);
  // The point is worked out in the script's own coordinates. Canvas() would still give the stale
  // size and so another place for the X.
  const glm::vec2 close = Engine::AdOverlay::CloseCentre(Engine::InputScriptPlayer::kScriptSize);
  auto player = std::make_unique<Engine::InputScriptPlayer>();
  ASSERT_TRUE(player->Load("0.1 tap " + std::to_string(close.x) + " " + std::to_string(close.y) + "\n"));
  Engine::GestureInput::Of(tw.World()).AddSource(std::move(player));
  tw.StepRealSeconds(0.5);
  EXPECT_FALSE(net->GetView().m_FullScreen);
}

TEST_F(OverlayFixture, ARewardedVideoClosedAfterItsEndIsFinishedAndSaysSo) {
  net->QueueOutcome(SimulatedAdNetwork::Outcome::StayOpen);
  net->ShowRewarded();
  tw.StepFrame();
  tw.StepFrame();
  EXPECT_TRUE(DrawnText("Rewarded video"));
  EXPECT_TRUE(DrawnText("Reward in 8 s - closing now skips it"));
  // Just past the 8 seconds: the reward is earned, but the ad stays up and waits for the tap.
  tw.StepRealSeconds(8.1);
  EXPECT_TRUE(DrawnText("Reward earned"));
  Tap(Engine::AdOverlay::CloseCentre(Canvas()));
  // The same tap on the X that gives Skipped before the end gives Finished after it.
  EXPECT_EQ(results, (std::vector<Result>{Result::Finished}));
}

TEST_F(OverlayFixture, TheBannerStripIsDrawnUnlessAFullScreenAdCoversIt) {
  net->LoadBanner();
  net->ShowBanner();
  tw.StepRealSeconds(0.2);
  EXPECT_TRUE(DrawnText("Simulated banner"));
  net->ShowInterstitial();
  tw.StepFrames(2);
  EXPECT_FALSE(DrawnText("Simulated banner"));
  net->HideBanner();
  // Longer than the interstitial's 5 seconds, so nothing covers the strip any more and its absence
  // must come from HideBanner.
  tw.StepRealSeconds(6.0);
  EXPECT_FALSE(DrawnText("Simulated banner"));
}
