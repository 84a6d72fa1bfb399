/*
 * Fills a settings folder by hand and checks which remote entry a duel opponent gets for its
 * difficulty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/singleton_asset.h"
#include "game/data/duel_ai_data.h"
#include "game/data/remote_variables.h"
#include "tests/support/test_world.h"

using Zarvo::Data::DuelAIData;
using Zarvo::Testing::TestWorld;

TEST(DuelAIData, GetDataTakesTheFirstRemoteEntryOfItsDifficulty) {
  TestWorld tw;
  auto remote = std::make_shared<Zarvo::Data::RemoteVariables>();
  remote->m_DuelAIRemoteDatas.m_Data = {{1, 60}, {2, 80}, {1, 70}};
  tw.World().GetAssets().SetFolder(Zarvo::Core::Utilities::kSettingsFolder, {remote});

  DuelAIData opponent;
  opponent.m_Difficulty = DuelAIData::Difficulty::Medium;
  // Two entries share the key 1, with 60 ahead of 70, so 60 shows that the list order decides.
  ASSERT_TRUE(opponent.GetData().has_value());
  EXPECT_EQ(opponent.GetData()->m_Percent, 60);
  opponent.m_Difficulty = DuelAIData::Difficulty::Expert;
  EXPECT_FALSE(opponent.GetData().has_value());
}
