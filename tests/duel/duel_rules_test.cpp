/*
 * Checks the duel's arithmetic without a world or a running game: the opponent's target, the
 * reward, the place on the ladder, the speed after a tap and the limits on the remote multipliers.
 * Each function gets plain values and its result is compared, mostly from tables that mix ordinary
 * cases with empty, negative and overflowing ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/parameter_rules.h"
#include "game/data/remote_parameters.h"
#include "game/duel/duel_rules.h"

using Zarvo::Game::DuelRules;

TEST(DuelRules, TheOpponentsTotalIsThePercentOfThePlayersInTruncatedIntegers) {
  struct Case {
    int m_Total, m_Percent, m_Target;
  };
  const int max = std::numeric_limits<int>::max();
  // 150 percent of 7 is 10.5 and gives 10. A negative total gives 0, and a product too large for
  // an int stops at its maximum instead of wrapping round.
  for (const Case c : {Case{40, 75, 30}, Case{40, 33, 13}, Case{1, 80, 0}, Case{0, 150, 0}, Case{25, 100, 25},
                       Case{7, 150, 10}, Case{-5, 80, 0}, Case{max, 100000, max}}) {
    SCOPED_TRACE(std::to_string(c.m_Total) + " at " + std::to_string(c.m_Percent) + "%");
    EXPECT_EQ(DuelRules::OpponentTarget(c.m_Total, c.m_Percent), c.m_Target);
  }
}

TEST(DuelRules, ExtraLevelsAreAddedAfterThePercentAndTheSumSaturates) {
  struct Case {
    int m_Total, m_Percent, m_Extra, m_Target;
  };
  const int max = std::numeric_limits<int>::max();
  // The percent is cut to a whole number before the extra is added: 90 percent of 7 is 6, plus 1
  // is 7. Extra levels count even when the total is 0.
  for (const Case c : {Case{40, 100, 9, 49}, Case{40, 33, 5, 18}, Case{0, 100, 5, 5}, Case{7, 90, 1, 7},
                       Case{max, 100, 10000, max}}) {
    SCOPED_TRACE(std::to_string(c.m_Total) + " at " + std::to_string(c.m_Percent) + "% + " + std::to_string(c.m_Extra));
    EXPECT_EQ(DuelRules::OpponentTarget(c.m_Total, c.m_Percent, c.m_Extra), c.m_Target);
  }
}

TEST(DuelRules, TheRewardGrowsWithTheMatchTimeAndTheArmysIncomeAndSaturates) {
  struct Case {
    float m_Timer, m_Multiplier, m_Income;
    std::int64_t m_Reward;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Time x multiplier x income / 10, cut to whole coins: 12.5 x 2 x 3 / 10 = 7.5 pays 7. A
  // negative or NaN multiplier pays 0, and a result too large for 64 bits pays the maximum.
  for (const Case c :
       {Case{60.0F, 2.0F, 50.0F, 600}, Case{60.0F, 1.0F, 50.0F, 300}, Case{0.0F, 2.0F, 50.0F, 0},
        Case{12.5F, 2.0F, 3.0F, 7}, Case{60.0F, 0.0F, 50.0F, 0}, Case{60.0F, -1.0F, 50.0F, 0},
        Case{1e30F, 2.0F, 1e10F, std::numeric_limits<std::int64_t>::max()},
        Case{60.0F, inf, 50.0F, std::numeric_limits<std::int64_t>::max()}, Case{60.0F, std::nanf(""), 50.0F, 0}}) {
    SCOPED_TRACE(std::to_string(c.m_Timer) + " s x" + std::to_string(c.m_Multiplier) + " income " +
                 std::to_string(c.m_Income));
    EXPECT_EQ(DuelRules::Reward(c.m_Timer, c.m_Multiplier, c.m_Income), c.m_Reward);
  }
}

TEST(DuelRules, TheLadderNeverRunsOutAfterTheLastOpponentTheHardestIsMetAgain) {
  struct Case {
    int m_Saved;
    std::vector<int> m_Difficulties;
    int m_Index;
  };
  // Past the end it is the highest difficulty that counts, not the last place: {3, 0, 1} gives
  // index 0, and of two equally hard ones in {0, 3, 3, 1} the later is taken. A negative save
  // starts at 0, and an empty ladder gives -1.
  for (const Case& c :
       {Case{0, {0, 1, 2}, 0}, Case{2, {0, 1, 2}, 2}, Case{3, {0, 1, 2}, 2}, Case{99, {0, 1, 2}, 2},
        Case{-4, {0, 1, 2}, 0}, Case{5, {3, 0, 1}, 0}, Case{5, {0, 3, 3, 1}, 2}, Case{0, {}, -1}, Case{7, {}, -1}}) {
    SCOPED_TRACE("saved " + std::to_string(c.m_Saved) + " of " + std::to_string(c.m_Difficulties.size()));
    EXPECT_EQ(DuelRules::OpponentIndex(c.m_Saved, c.m_Difficulties), c.m_Index);
  }
}

TEST(DuelRules, ATapKeepsTheArmyAtTheTappedSpeedForItsDuration) {
  struct Case {
    float m_Duration, m_Delta;
    float m_Left, m_Speed;
  };
  // The step that uses up the time already returns the base speed. A duration of 80 comes back as
  // 50, not 49.75, so the cap applies after the step is subtracted.
  for (const Case c : {Case{1.0F, 0.25F, 0.75F, 2.0F}, Case{0.25F, 0.25F, 0.0F, 1.0F}, Case{0.1F, 0.25F, 0.0F, 1.0F},
                       Case{0.0F, 0.25F, 0.0F, 1.0F}, Case{80.0F, 0.25F, 50.0F, 2.0F}}) {
    SCOPED_TRACE(std::to_string(c.m_Duration) + " s left");
    const DuelRules::Speed step = DuelRules::SpeedStep(c.m_Duration, c.m_Delta, 1.0F, 2.0F);
    EXPECT_FLOAT_EQ(step.m_Duration, c.m_Left);
    EXPECT_FLOAT_EQ(step.m_Speed, c.m_Speed);
  }
}

TEST(DuelRules, RemoteDuelMultipliersBelowZeroFallBackToTheirDefaults) {
  Zarvo::Data::Remote::Parameters parameters;
  parameters.m_DuelWinIncomeMultiplier = -3.0F;
  parameters.m_DuelFailIncomeMultiplier = 0.0F;
  std::vector<std::string> warnings;
  Zarvo::Data::Remote::ApplyParameterRules(parameters, [&](const std::string& _w) { warnings.push_back(_w); });
  EXPECT_FLOAT_EQ(parameters.m_DuelWinIncomeMultiplier, 2.0F);
  EXPECT_FLOAT_EQ(parameters.m_DuelFailIncomeMultiplier, 0.0F);  // zero pays nothing, which is allowed
  // Only the negative value is replaced and reported; the warning has to name its field.
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_NE(warnings[0].find("m_DuelWinIncomeMultiplier"), std::string::npos);
}
