/*
 * Builds a shape board with income multipliers on its bottom slots and checks when each is
 * offered, unlocked and in effect. A multiplier is offered only once the one before it is
 * unlocked, and unlocking takes a rewarded video watched to the end. Its factor counts only while
 * its slot is open and the remote switch is on. Saved records go in before BuildWith, because the
 * controller takes its states from them when it is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/data/remote_variables.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/scenes/column_multiplier_builder.h"
#include "game/shapeboard/column_multiplier_controller.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_modifier.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace {

using Zarvo::Game::ColumnMultiplierController;
using Zarvo::Game::SlotColumnMultiplier;
using Zarvo::Managers::ScriptedRewardedAds;
using Entry = Zarvo::Game::ShapeBoardLayout::ColumnMultiplier;
using MultiplierRecord = SlotColumnMultiplier::Record;

// The content's board (crossing X11 open, so the main slots H1 and V1 are) with multipliers on the
// bottom row's slots, offered in order, and rewarded videos that end as the test says.
struct ColumnMultipliers : Zarvo::Testing::ShapeBoardFixture {
  std::shared_ptr<ScriptedRewardedAds> ads = std::make_shared<ScriptedRewardedAds>();
  ColumnMultiplierController* controller = nullptr;

  // The scripted ads are in place before a test builds its board, so unlock requests go to them.
  void SetUp() override {
    ShapeBoardFixture::SetUp();
    Zarvo::Managers::RewardedAds::Install(tw.World(), ads);
  }
  // The slots go round H1, H2, H3: entry 4 gives (4 - 1) % 3 + 1 = 1 and shares Slot_H1 with entry
  // 1. Each has the authored factor 1.1, so another value in a test comes from the remote data.
  static std::vector<Entry> Entries(int _count) {
    std::vector<Entry> entries;
    for (int i = 1; i <= _count; ++i)
      entries.push_back({"ColumnMultiplier_" + std::to_string(i), "Slot_H" + std::to_string((i - 1) % 3 + 1), 1.1F});
    return entries;
  }
  void BuildWith(int _count) {
    Build();
    controller = &Zarvo::Game::ColumnMultiplierBuilder::Build(*board, Entries(_count));
    tw.StepFrames(2);
  }
  std::vector<MultiplierRecord>& Saved() { return Save().m_Data.m_ColumnMultiplierData.m_Data; }
  // Adds a record as an earlier session would have left it. State 0 is still locked and 1 is
  // unlocked; _showing tells whether it is on offer. To be called before BuildWith.
  void Saved(const std::string& _id, int _state, bool _showing) {
    MultiplierRecord record;
    record.m_Id = _id;
    record.m_State = _state;
    record.m_isShowing = _showing;
    Saved().push_back(record);
  }
  SlotColumnMultiplier& Multiplier(std::size_t _i) { return *controller->m_Multipliers.at(_i).Get(); }
  // The income factor in effect on a main slot; 1 means that no multiplier works there.
  float Factor(const std::string& _slot) {
    return dynamic_cast<Zarvo::Game::Slot_Main*>(Slot(_slot))->m_Modifier.Get()->m_Income;
  }
  static std::vector<Zarvo::Data::Remote::ColumnMultiplierRemoteData::Data>& Remote() {
    return Zarvo::Data::RemoteVariables::Instance()->m_ColumnMultiplierRemoteDatas.m_Data;
  }
};

TEST_F(ColumnMultipliers, AFreshSaveOffersTheFirstOnly) {
  BuildWith(3);
  ASSERT_EQ(Saved().size(), 3U);
  // An empty save gets a record for each multiplier in board order, all locked, with only the
  // first on offer.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Saved()[i].m_Id, "ColumnMultiplier_" + std::to_string(i + 1));
    EXPECT_EQ(Saved()[i].m_State, 0);
    EXPECT_EQ(Saved()[i].m_isShowing, i == 0);
  }
  EXPECT_TRUE(Multiplier(0).m_isActive) << "its slot H1 is unlocked";
  EXPECT_TRUE(Multiplier(0).m_Container.Get()->IsActiveSelf());
  EXPECT_TRUE(Multiplier(0).m_States[0].Get()->IsActiveSelf());
  EXPECT_FALSE(Multiplier(1).m_Container.Get()->IsActiveSelf());
  EXPECT_EQ(Factor("Slot_H1"), 1.0F) << "offered is not in effect";
  EXPECT_EQ(Multiplier(0).m_MultiplyTexts.front().Get()->GetText(), "x1.1");
}

TEST_F(ColumnMultipliers, OnlyAWatchedVideoUnlocksAndOffersTheNext) {
  struct Case {
    ScriptedRewardedAds::Outcome m_Outcome;
    bool m_Unlocks;
  };
  for (const Case& c : {Case{ScriptedRewardedAds::Outcome::Skip, false}, Case{ScriptedRewardedAds::Outcome::Fail, false},
                        Case{ScriptedRewardedAds::Outcome::Unavailable, false},
                        Case{ScriptedRewardedAds::Outcome::Success, true}}) {
    // One outcome for the one request of this case, set before the click that uses it up.
    ads->m_Script = {c.m_Outcome};
    BuildWith(3);
    Multiplier(0).OnClickUnlockBtn();
    tw.StepFrames(2);
    // Requests pile up over the cases, so the last one is the one this click made.
    ASSERT_FALSE(ads->m_Requests.empty());
    EXPECT_EQ(ads->m_Requests.back().m_Placement, "UnlockColumnMultiplier");
    ASSERT_TRUE(ads->m_Requests.back().m_Parameters.has_value());
    const auto& parameters = ads->m_Requests.back().m_Parameters->Entries();
    ASSERT_EQ(parameters.size(), 1U);
    EXPECT_EQ(parameters[0].first, "column_multiplier_id");
    EXPECT_EQ(std::get<std::string>(parameters[0].second), "ColumnMultiplier_1");
    EXPECT_EQ(Saved()[0].m_State, c.m_Unlocks ? 1 : 0);
    // The second goes on offer exactly when the first is unlocked; a skipped, failed or
    // unavailable video leaves both as they were.
    EXPECT_EQ(Saved()[1].m_isShowing, c.m_Unlocks);
    EXPECT_FLOAT_EQ(Factor("Slot_H1"), c.m_Unlocks ? 1.1F : 1.0F);
    EXPECT_EQ(Multiplier(0).m_States[1].Get()->IsActiveSelf(), c.m_Unlocks);
    // Each case on a board and a save of its own.
    manager->GetObject().GetParent()->Destroy();
    tw.StepFrame();
    // Empties the save, so the next round builds from nothing, as the fresh-save test does.
    Saved().clear();
    Records().clear();
  }
}

TEST_F(ColumnMultipliers, OnALockedMainSlotTheFactorStaysOneUntilTheSlotOpens) {
  Saved("ColumnMultiplier_1", 1, true);
  Saved("ColumnMultiplier_2", 1, true);  // paid, but its slot H2 is not open
  Saved("ColumnMultiplier_3", 0, false);
  BuildWith(3);
  EXPECT_FLOAT_EQ(Factor("Slot_H1"), 1.1F);
  // Being paid for is not enough: the record says unlocked, but the factor waits for the slot.
  EXPECT_EQ(Factor("Slot_H2"), 1.0F);
  EXPECT_FALSE(Multiplier(1).m_Container.Get()->IsActiveSelf());
  // Opening crossing X21 opens main slot H2, and the multiplier bought earlier takes effect
  // without another video.
  Slot("Slot_X21")->SetState(3, false);
  tw.StepFrames(3);
  EXPECT_FLOAT_EQ(Factor("Slot_H2"), 1.25F) << "the remote value of ColumnMultiplier_2";
  EXPECT_TRUE(Multiplier(1).m_Container.Get()->IsActiveSelf());
}

TEST_F(ColumnMultipliers, TheRemoteSwitchOffShowsNoneAndMultipliesNothing) {
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_isActiveColumnMultiplier = false;
  Saved("ColumnMultiplier_1", 1, true);
  BuildWith(1);
  // The record is unlocked and H1 is open, so the switch alone keeps the factor at 1.
  EXPECT_EQ(Factor("Slot_H1"), 1.0F);
  EXPECT_FALSE(Multiplier(0).m_Container.Get()->IsActiveSelf());
  // Puts the switch back on. The checks above are EXPECTs, which carry on after a failure, so this
  // line is still reached.
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_isActiveColumnMultiplier = true;
}

TEST_F(ColumnMultipliers, ARemoteValueReplacesTheAuthoredOneUnlessItHasNone) {
  // Entry 1 replaces the authored 1.1 with 1.5. Entry 2 has 0, which would wipe out the slot's
  // income, so 1.1 stays and a warning is logged.
  Remote() = {{"ColumnMultiplier_1", 1.5F}, {"ColumnMultiplier_2", 0.0F}};  // an entry without a value reads 0
  Saved("ColumnMultiplier_1", 1, true);
  Saved("ColumnMultiplier_2", 1, true);
  Saved("ColumnMultiplier_3", 0, true);
  BuildWith(3);
  EXPECT_EQ(Multiplier(0).m_MultiplyTexts.front().Get()->GetText(), "x1.5");
  EXPECT_FLOAT_EQ(Factor("Slot_H1"), 1.5F);
  EXPECT_FLOAT_EQ(Multiplier(1).m_Multiplier, 1.1F);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "ColumnMultiplier_2 has no multiplier above 0"));
}

TEST_F(ColumnMultipliers, AMultiplierAddedToTheBoardKeepsEveryPaidUnlock) {
  Saved("ColumnMultiplier_1", 1, true);
  Saved("ColumnMultiplier_2", 1, true);
  Saved("ColumnMultiplier_3", 0, true);
  // Four multipliers meet a save of three: the known records keep their state and the new one is
  // added at the end, locked.
  BuildWith(4);
  ASSERT_EQ(Saved().size(), 4U);
  EXPECT_EQ(Saved()[0].m_State, 1);
  EXPECT_EQ(Saved()[1].m_State, 1);
  EXPECT_TRUE(Saved()[2].m_isShowing);
  EXPECT_EQ(Saved()[3].m_Id, "ColumnMultiplier_4");
  EXPECT_EQ(Saved()[3].m_State, 0);
  EXPECT_FALSE(Saved()[3].m_isShowing) << "the third, before it, is not unlocked yet";
  EXPECT_EQ(Multiplier(1).m_State, SlotColumnMultiplier::State::Unlocked);
}

TEST_F(ColumnMultipliers, TheUnlockedFactorRaisesTheCrossingsPayment) {
  Saved("ColumnMultiplier_1", 1, true);
  BuildWith(1);
  Put("Slot_H1", 1);
  Put("Slot_V1", 1);
  tw.StepFrames(3);
  auto& crossing = Inner("Slot_X11");
  const float income = crossing.PaymentIncome();
  const float base = Zarvo::Game::ShapeBoardContext::IncomeFactor() * 2.0F;  // two level-1 shapes, income 1
  // H1 counts 1.1 and V1, without a multiplier, 1.0: the crossing pays 2.1 times the income factor
  // instead of 2.0.
  EXPECT_FLOAT_EQ(income, Zarvo::Game::ShapeBoardContext::IncomeFactor() * (1.1F + 1.0F));
  EXPECT_GT(income, base);
}

}  // namespace
