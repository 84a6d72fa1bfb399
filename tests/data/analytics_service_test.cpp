/*
 * Exercises AnalyticsService over the local services: events go in through the static API and are
 * read back from analytics.jsonl in the test world's data folder. The fixture installs the
 * services; its helpers flush the file before reading it and step frames until the dependency
 * check has answered. Events logged before that check reach the file only after it, so the order
 * of LogEvent and CheckAndWait decides what a read finds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "game/data/analytics_service.h"
#include "game/data/local_analytics.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/test_world.h"

using Zarvo::Data::AnalyticsService;
using Zarvo::Data::LocalAnalytics;
using Zarvo::Data::LocalPublisher;
using Zarvo::Testing::LinesOfKind;
using Zarvo::Testing::ReadJsonLines;
using Zarvo::Testing::TestWorld;
using Status = AnalyticsService::DependencyStatus;

namespace {

class Analytics : public ::testing::Test {
 protected:
  // Installed before a test body runs, since the tests dereference LocalPublisher::Find() and
  // LocalAnalytics::Find() without a null check.
  Analytics() { Zarvo::Data::InstallLocalServices(m_World.World()); }

  std::vector<Engine::Json> Lines() {
    // Appended lines may still be in memory; without the flush the read could miss them.
    LocalPublisher::Find()->GetAnalyticsFile().Flush();
    return ReadJsonLines(m_World.DataDir() / "analytics.jsonl");
  }
  // Steps frames until the check, on its own thread, has handed its status back on the main one.
  std::optional<Status> CheckAndWait() {
    std::optional<Status> status;
    AnalyticsService::CheckDependenciesAsync([&](Status _s) { status = _s; });
    // At most 20000 frames, with a 1 ms sleep after each one that brought no answer, so a check
    // that never answers fails the test after some 20 s or more instead of hanging it.
    for (int i = 0; i < 20000 && !status; ++i) {
      m_World.StepFrame();
      if (!status) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(status.has_value());
    return status;
  }

  TestWorld m_World;
};

}  // namespace

TEST_F(Analytics, EventsWithAndWithoutParametersHaveTheirOwnKinds) {
  ASSERT_EQ(CheckAndWait(), Status::Available);
  AnalyticsService::LogEvent("btn_soundon_tapped");
  AnalyticsService::LogEvent("ad_impression", {{AnalyticsService::kParameterAdPlatform, std::string("Local")},
                                               {AnalyticsService::kParameterValue, 0.0125},
                                               {"precision", std::string("estimated")}});
  const auto lines = Lines();
  const auto plain = LinesOfKind(lines, "analytics_event");
  const auto withParameters = LinesOfKind(lines, "analytics_event_with_parameters");
  ASSERT_EQ(plain.size(), 1U);
  ASSERT_EQ(withParameters.size(), 1U);
  EXPECT_EQ(plain[0].at("name"), "btn_soundon_tapped");
  EXPECT_FALSE(plain[0].contains("parameters"));
  // Comparing the dumped text checks the order of the parameters as well as their values: they
  // come out as they were passed.
  EXPECT_EQ(Engine::DumpJson(withParameters[0].at("parameters")),
            R"({"ad_platform":"Local","value":0.0125,"precision":"estimated"})");
}

TEST_F(Analytics, EventsBeforeTheCheckAreHeldUntilCollectionIsOn) {
  AnalyticsService::LogEvent("btn_taptoplay_tapped");
  // Lines() flushes first, so an empty result means that the event was held back, not merely
  // buffered.
  EXPECT_TRUE(LinesOfKind(Lines(), "analytics_event").empty());
  CheckAndWait();
  EXPECT_TRUE(LocalAnalytics::Find()->HasDefaultInstance());
  EXPECT_EQ(LinesOfKind(Lines(), "analytics_event").size(), 1U);
}

TEST_F(Analytics, AnUnavailableStatusStillSwitchesCollectionOn) {
  // Set before the check runs, so that it becomes the check's answer. The held event is still
  // written although no default instance exists: collection waits for the check to finish, not for
  // a good result.
  LocalAnalytics::Find()->SetSimulatedStatus(Status::UnavailableMissing);
  AnalyticsService::LogEvent("rw_UnlockSlot_tap");
  EXPECT_EQ(CheckAndWait(), Status::UnavailableMissing);
  EXPECT_FALSE(LocalAnalytics::Find()->HasDefaultInstance());
  EXPECT_EQ(LinesOfKind(Lines(), "analytics_event").size(), 1U);
  EXPECT_EQ(AnalyticsService::StatusName(Status::UnavailableMissing), "UnavailableMissing");
}

TEST_F(Analytics, CollectionSwitchedOffDropsEvents) {
  CheckAndWait();
  AnalyticsService::SetCollectionEnabled(false);
  // Lost for good: switching collection on again does not replay it, unlike events held before the
  // check.
  AnalyticsService::LogEvent("btn_hapticoff_tapped");
  AnalyticsService::SetCollectionEnabled(true);
  AnalyticsService::LogEvent("btn_hapticon_tapped");
  const auto lines = LinesOfKind(Lines(), "analytics_event");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].at("name"), "btn_hapticon_tapped");
}
