/*
 * Clicks the buttons of a settings bar and follows the result into the saved settings, the master
 * volume, the icons and the analytics file. A click flips its setting at once, but volume and
 * icons follow at the next physics step, so the tests wait for one before they read them. Events
 * are read back from the file on disk, not from the bar.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/data/player_data.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/settings_bar.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/test_world.h"

namespace {

// Counts the physics steps.
class StepCounter final : public Engine::Component {
 public:
  int m_Steps = 0;

 protected:
  void OnFixedUpdate() override { ++m_Steps; }
};

struct SettingsBarTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Data::Local::SettingsData* settings = nullptr;
  Engine::SceneObject* soundOff = nullptr;
  Engine::SceneObject* hapticOff = nullptr;
  Zarvo::UI::SettingsBar* bar = nullptr;
  StepCounter* steps = nullptr;

  void SetUp() override {
    Zarvo::Game::RegisterGameAssetTypes();
    Zarvo::Data::InstallLocalServices(tw.World());
    // Points into the live save data, so a flip made by the bar is visible here without another
    // lookup.
    settings = &Zarvo::Data::PlayerData::Instance()->m_Data.m_Settings;
    // Both settings start on, so the first click on either switch turns it off; the expected event
    // names depend on this.
    settings->m_IsSoundOn = true;
    settings->m_IsHapticOn = true;
    auto& object = tw.Create("SettingsBar");
    soundOff = &object.CreateChild("SoundOff");
    hapticOff = &object.CreateChild("HapticOff");
    bar = &object.AddComponent<Zarvo::UI::SettingsBar>();
    bar->m_SoundDisableIcon = soundOff;
    bar->m_HapticDisableIcon = hapticOff;
    steps = &tw.Create("Steps").AddComponent<StepCounter>();
    // Lets one physics step pass with both settings on, so a test starts with the volume and icons
    // already matching them.
    NextPhysicsStep();
  }
  // Waits until the counter rises instead of stepping a single frame, because a frame need not
  // contain a physics step. A failed ASSERT leaves only this helper, and the calling test runs on.
  void NextPhysicsStep() {
    const int before = steps->m_Steps;
    ASSERT_TRUE(tw.StepUntil([&] { return steps->m_Steps > before; }, 10));
  }
  float Volume() { return Engine::AudioService::Of(tw.World()).GetMasterVolume(); }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& line : Events()) names.push_back(line.value("name", ""));
    return names;
  }
  // Flushes first, so that lines still held in the buffer are in the file before it is read. The
  // result holds the events since the start of the test, oldest first.
  std::vector<Engine::Json> Events() {
    Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    return Zarvo::Testing::LinesOfKind(Zarvo::Testing::ReadJsonLines(tw.DataDir() / "analytics.jsonl"), "event");
  }
};

TEST_F(SettingsBarTest, SoundOffSilencesEverythingAtTheNextPhysicsStep) {
  EXPECT_EQ(Volume(), 1.0F);
  EXPECT_FALSE(soundOff->IsActiveSelf());
  bar->OnClickBtnSound();
  EXPECT_FALSE(settings->m_IsSoundOn);
  EXPECT_EQ(Volume(), 1.0F) << "not before the physics step";
  NextPhysicsStep();
  EXPECT_EQ(Volume(), 0.0F);
  EXPECT_TRUE(soundOff->IsActiveSelf());
  EXPECT_FALSE(hapticOff->IsActiveSelf());

  bar->OnClickBtnSound();
  NextPhysicsStep();
  EXPECT_EQ(Volume(), 1.0F);
  EXPECT_FALSE(soundOff->IsActiveSelf());
}

TEST_F(SettingsBarTest, EachSwitchFlipsItsSettingAndReportsTheNewState) {
  bar->OnClickBtn();
  EXPECT_TRUE(bar->IsShown());
  bar->OnClickBtn();
  EXPECT_FALSE(bar->IsShown());
  bar->OnClickBtnHaptic();
  EXPECT_FALSE(settings->m_IsHapticOn);
  NextPhysicsStep();
  EXPECT_TRUE(hapticOff->IsActiveSelf());
  EXPECT_FALSE(soundOff->IsActiveSelf());
  bar->OnClickBtnHaptic();
  bar->OnClickBtnSound();
  bar->OnClickBtnSound();
  // The name carries the state after the click: haptic starts on, so its first click reports
  // hapticoff and its second hapticon.
  EXPECT_EQ(EventNames(),
            (std::vector<std::string>{"btn_settingson_tapped", "btn_settingsoff_tapped", "btn_hapticoff_tapped",
                                      "btn_hapticon_tapped", "btn_soundoff_tapped", "btn_soundon_tapped"}));
}

TEST_F(SettingsBarTest, ReportsTheLevelNumberAndTheLastIndexDoesNotWrap) {
  // The reported number is the index plus one, 0 giving 1 and 6 giving 7. For the largest int that
  // sum would overflow, so the number has to stay at the maximum.
  for (const auto& [index, number] : {std::pair{0, 1}, std::pair{6, 7}, std::pair{std::numeric_limits<int>::max(),
                                                                                std::numeric_limits<int>::max()}}) {
    Zarvo::Data::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = index;
    bar->OnClickBtn();
    // The newest event is the last one. An event without a level would read as 0, which matches
    // none of the expected numbers.
    EXPECT_EQ(Events().back().value("level", 0), number) << index;
  }
}

}  // namespace
