#include <gtest/gtest.h>

#include <set>

#include "game/data/remote_variables.h"
#include "game/economy/boost_settings.h"
#include "tests/boosts/boosts_fixture.h"

namespace {

using Zarvo::Testing::BoostsFixture;

// The authored buttons: one of each kind, each with the remote record of its id, the cooldown on
// exactly where the game expects one, and every countdown with a time to count.
TEST_F(BoostsFixture, TheAuthoredButtonsMatchTheRemoteRecords) {
  Play();
  const auto* settings = Zarvo::Data::BoostSettings::Instance();
  ASSERT_NE(settings, nullptr);
  const auto& remote = Zarvo::Data::RemoteVariables::Instance()->m_BoostRemoteData.m_Data;
  std::set<std::string> kinds;
  for (const auto& button : settings->m_Buttons) {
    SCOPED_TRACE(button.m_Id);
    kinds.insert(button.m_Kind);
    bool found = false;
    for (const auto& record : remote) found = found || record.m_BoostId == button.m_Id;
    EXPECT_TRUE(found) << "a remote record";
    const bool timed = button.m_Kind == "Speed" || button.m_Kind == "Income" || button.m_Kind == "AutoClick";
    EXPECT_EQ(button.m_UseCoolDown, timed);
    EXPECT_EQ(button.m_UseIndicator, timed);
    EXPECT_TRUE(!button.m_UseIndicator || !button.m_ActiveTimers.empty()) << "a time to count";
    EXPECT_FALSE(button.m_Title.empty());
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"Speed", "Income", "AutoClick", "AddShape", "Merge"}));
  EXPECT_EQ(Controller().m_BoostButtons.size(), settings->m_Buttons.size()) << "every button was built";
  EXPECT_FALSE(tw.Log().Contains("unknown kind"));
}

}  // namespace
