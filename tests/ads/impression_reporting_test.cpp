/*
 * Checks that ad impressions reach analytics.jsonl with the right names and parameters, and that
 * the analytics controller copes with missing dependencies. The first two tests raise an
 * impression on the simulated network, directly or by showing a video, then read the file back
 * through the fixture's AnalyticsLines. The last test boots no game: it installs the local
 * services in a plain test world and steps frames until the failed check has been logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/data/local_services.h"
#include "game/economy/controller_analytics.h"
#include "tests/ads/ads_fixture.h"

using Zarvo::Testing::AdsFixture;
using Zarvo::Testing::LinesOfKind;

namespace {

// The impression lines whose parameter _key is _value.
std::vector<Engine::Json> ImpressionLines(const std::vector<Engine::Json>& _lines, const char* _key,
                                         const char* _value) {
  // The substring "ad_impression" also matches "custom_ad_impression", so one impression gives two
  // lines here. The name is tested first because at() throws on a line that has no "parameters".
  std::vector<Engine::Json> out;
  for (const auto& line : LinesOfKind(_lines, "analytics_event_with_parameters"))
    if (line.value("name", "").find("ad_impression") != std::string::npos &&
        line.at("parameters").value(_key, "") == _value)
      out.push_back(line);
  return out;
}

}  // namespace

TEST_F(AdsFixture, EachImpressionIsReportedTwiceWithItsEightParametersInOrder) {
  Boot();
  Engine::ImpressionData impression;
  impression.m_AdNetwork = "NetworkA";
  impression.m_AdUnit = "unit-7";
  impression.m_AdFormat = "REWARDED";
  impression.m_Placement = "DefaultRewardedVideo";
  impression.m_LifetimeRevenue = 0.25;  // no revenue of its own
  impression.m_Precision = "publisher_defined";
  Net().ReportImpression(impression);

  const auto lines = ImpressionLines(AnalyticsLines(), "ad_source", "NetworkA");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].at("name"), "ad_impression");
  EXPECT_EQ(lines[1].at("name"), "custom_ad_impression");
  // The unset revenue comes out as 0.0, and ad_format carries the placement
  // "DefaultRewardedVideo", not the format "REWARDED".
  const Engine::Json expected = Engine::Json::parse(R"({
    "ad_platform": "SimulatedMediation", "ad_source": "NetworkA", "ad_unit_name": "unit-7",
    "ad_format": "DefaultRewardedVideo", "currency": "USD", "value": 0.0, "life_time_revenue": 0.25,
    "precision": "publisher_defined"})");
  for (const auto& line : lines) {
    EXPECT_EQ(line.at("parameters"), expected);
    std::vector<std::string> keys;
    for (auto it = line.at("parameters").begin(); it != line.at("parameters").end(); ++it) keys.push_back(it.key());
    std::vector<std::string> order;
    for (auto it = expected.begin(); it != expected.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(keys, order);
  }
}

TEST_F(AdsFixture, AShownAdsRevenueReachesTheAnalytics) {
  BootReady();
  // This goes straight to the network, past the ads manager; the impression is raised in the frame
  // stepped next.
  Net().ShowRewarded();
  tw.StepFrame();
  const auto lines = ImpressionLines(AnalyticsLines(), "ad_format", "DefaultRewardedVideo");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_GT(lines[0].at("parameters").at("value").get<double>(), 0.0);
  EXPECT_EQ(lines[0].at("parameters").at("ad_format"), "DefaultRewardedVideo");
}

TEST(ControllerAnalytics, MissingDependenciesAreLoggedAndEventsStillCollected) {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Data::InstallLocalServices(tw.World());
  auto* analytics = Zarvo::Data::LocalAnalytics::Find();
  // Set before the controller exists, so that its dependency check meets the simulated status.
  analytics->SetSimulatedStatus(Zarvo::Data::AnalyticsService::DependencyStatus::UnavailableMissing);
  tw.Create("Analytics").AddComponent<Zarvo::Controllers::ControllerAnalytics>();
  Zarvo::Data::AnalyticsService::LogEvent("btn_taptoplay_tapped");
  // Each pass sleeps a millisecond as well as stepping a frame, which gives the check real time to
  // end; the loop gives up after 5000 passes.
  for (int i = 0; i < 5000 && !tw.Log().Contains("UnavailableMissing"); ++i) {
    tw.StepFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "[ControllerAnalytics]"));
  EXPECT_TRUE(tw.Log().Contains("UnavailableMissing"));
  EXPECT_FALSE(analytics->HasDefaultInstance());
  Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
  const auto lines = Zarvo::Testing::ReadJsonLines(tw.DataDir() / "analytics.jsonl");
  EXPECT_EQ(LinesOfKind(lines, "analytics_event").size(), 1U);
}
