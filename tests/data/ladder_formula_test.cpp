/*
 * Checks that a ladder described by a formula loads as the same costs and values as one written
 * out step by step. Most tests pass JSON text through RemoteSection::Load with an empty fallback,
 * then read the resulting entries and count the warnings in a LogCapture created before the load.
 * Bad formulas must be named in the log and leave the written entries in use. The last test takes
 * the longer path, where RemoteVariables reads the content file and Initialize() then brings in
 * the remote answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/asset_reader.h"
#include "engine/core/json.h"
#include "game/data/remote_section.h"
#include "game/data/remote_variables.h"
#include "tests/data/remote_test_support.h"
#include "tests/support/log_capture.h"

using Engine::Log;
using Zarvo::Data::RemoteVariables;
using Zarvo::Data::Remote::IncrementalData;
using Zarvo::Data::Remote::RemoteSection;
using Zarvo::IncrementalIdle::IncrementalValue;
using Zarvo::Testing::LogCapture;
using Zarvo::Testing::RemoteWorld;

namespace {

// The fallback is empty, so whatever comes back was built from _section. A section that loads no
// ladder fails the test here and yields an empty vector rather than an index past the end.
std::vector<IncrementalValue> Ladder(const std::string& _section, LogCapture& _log) {
  const IncrementalData data = RemoteSection::Load("Incremental", _section, IncrementalData{});
  EXPECT_EQ(data.m_List.size(), 1U) << _log.Dump();
  return data.m_List.empty() ? std::vector<IncrementalValue>{} : data.m_List[0].m_Values;
}

void ExpectSameLadder(const std::vector<IncrementalValue>& _a, const std::vector<IncrementalValue>& _b) {
  // Stops this helper before it indexes past the shorter ladder; the calling test carries on.
  ASSERT_EQ(_a.size(), _b.size());
  for (std::size_t i = 0; i < _a.size(); ++i) {
    EXPECT_EQ(_a[i].m_Cost, _b[i].m_Cost) << "step " << i;
    EXPECT_EQ(_a[i].m_Value, _b[i].m_Value) << "step " << i;
  }
}

// The 1.5 growth puts steps 3 and 4 on a half coin (22.5, 33.75 -> 34): rounding, not truncation.
constexpr const char* kWrittenOut = R"({"m_List": [{"m_Id": "Income", "m_Values": [
    {"m_Cost": 0, "m_Value": 1}, {"m_Cost": 10, "m_Value": 3}, {"m_Cost": 15, "m_Value": 5},
    {"m_Cost": 23, "m_Value": 7}, {"m_Cost": 34, "m_Value": 9}, {"m_Cost": 51, "m_Value": 11}]}]})";
constexpr const char* kFormula = R"({"m_List": [{"m_Id": "Income", "m_Formula":
    {"m_Steps": 6, "m_FirstCost": 10, "m_Growth": 1.5, "m_FirstValue": 1, "m_ValueStep": 2}}]})";

}  // namespace

TEST(LadderFormula, EqualsTheSameLadderWrittenOut) {
  LogCapture log;
  ExpectSameLadder(Ladder(kFormula, log), Ladder(kWrittenOut, log));
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 0) << log.Dump();
}

TEST(LadderFormula, ValuesRiseEveryFewStepsOrFollowACurve) {
  LogCapture log;
  // A gear level that rises every third step: 1 1 1 2 2 2 3.
  const auto every = Ladder(R"({"m_List": [{"m_Id": "Add", "m_Formula": {"m_Steps": 7, "m_FirstCost": 5,
      "m_Growth": 1, "m_FirstValue": 1, "m_ValueStep": 1, "m_ValueEvery": 3}}]})", log);
  std::vector<float> values;
  for (const auto& entry : every) values.push_back(entry.m_Value);
  // The value is 1 plus the whole part of step / 3: step 5 gives 1 + 1 = 2 and step 6 gives 1 + 2
  // = 3.
  EXPECT_EQ(values, (std::vector<float>{1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(every.back().m_Cost, 5);  // a growth of 1 keeps every price at the first

  // Straight lines between the keys, flat after the last: 0 25 50 75 100 (step 4) then 40 at 7, 40 after.
  const auto curve = Ladder(R"({"m_List": [{"m_Id": "Speed", "m_Formula": {"m_Steps": 10, "m_FirstCost": 1,
      "m_Growth": 2, "m_ValueStep": 999, "m_ValueCurve": [{"m_Step": 0, "m_Value": 0}, {"m_Step": 4, "m_Value": 100},
      {"m_Step": 7, "m_Value": 40}]}}]})", log);
  values.clear();
  for (const auto& entry : curve) values.push_back(entry.m_Value);
  // From 100 at step 4 to 40 at step 7 the line falls 20 a step. The curve takes the place of
  // m_ValueStep, whose 999 would show at once if it were added.
  EXPECT_EQ(values, (std::vector<float>{0, 25, 50, 75, 100, 80, 60, 40, 40, 40}));
  // The first cost belongs to step 1, so step 9 has doubled eight times: 2^8 = 256.
  EXPECT_EQ(curve[9].m_Cost, 256);
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 0) << log.Dump();
}

// Prices past 2^31 are plain 64-bit numbers, exact to the coin, and hold at the 64-bit top.
TEST(LadderFormula, PricesReachTheSixtyFourBitRange) {
  LogCapture log;
  const auto ladder = Ladder(R"({"m_List": [{"m_Id": "Income", "m_MaxCost": 9000000000000000000, "m_Formula":
      {"m_Steps": 200, "m_FirstCost": 1000000000, "m_Growth": 10}}]})", log);
  ASSERT_EQ(ladder.size(), 200U);
  EXPECT_EQ(ladder[2].m_Cost, 10000000000LL);
  EXPECT_EQ(ladder[10].m_Cost, 1000000000000000000LL);
  // Step 10 costs 10^9 * 10^9 = 10^18, which still fits. Step 11 would be 10^19, above the 64-bit
  // limit of about 9.22 * 10^18, so it is held there instead of wrapping, and so are the steps
  // after it.
  EXPECT_EQ(ladder[11].m_Cost, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ladder[199].m_Cost, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 0) << log.Dump();
}

TEST(LadderFormula, AFormulaItCannotExpandIsNamedAndNotUsed) {
  struct Case {
    const char* m_Formula;
    // Text that must appear exactly once in the log, so that the message points at the faulty
    // field.
    const char* m_Named;
  };
  // In the last row the second key repeats step 3, so the message names index 1, the key that
  // fails to move forward.
  const Case cases[] = {
      {R"({"m_Steps": -3, "m_FirstCost": 10, "m_Growth": 1.2})", "m_Steps is -3"},
      {R"({"m_Steps": 100001, "m_FirstCost": 10, "m_Growth": 1.2})", "m_Steps is 100001"},
      {R"({"m_Steps": 5, "m_FirstCost": -10, "m_Growth": 1.2})", "m_FirstCost is -10"},
      {R"({"m_Steps": 5, "m_FirstCost": 10, "m_Growth": 0})", "m_Growth"},
      {R"({"m_Steps": 5, "m_FirstCost": 10, "m_Growth": 1.2, "m_ValueEvery": 0})", "m_ValueEvery is 0"},
      {R"({"m_Steps": 5, "m_FirstCost": 10, "m_ValueCurve": [{"m_Step": 3}, {"m_Step": 3}]})", "m_ValueCurve[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Formula);
    // A new capture for each case keeps the counts of exactly one from adding up over the rows.
    LogCapture log;
    // The upgrade keeps what it has written out, or is left out with the empty-ladder warning.
    const std::string kept = std::string(R"({"m_List": [{"m_Id": "Add", "m_Values": [{"m_Cost": 0, "m_Value": 1}],
        "m_Formula": )") + c.m_Formula + "}]}";
    const IncrementalData withValues = RemoteSection::Load("Incremental", kept, IncrementalData{});
    ASSERT_EQ(withValues.m_List.size(), 1U);
    EXPECT_EQ(withValues.m_List[0].m_Values.size(), 1U);
    // Counted before the second load below, which brings the same bad formula into the same
    // capture.
    EXPECT_EQ(log.Count(c.m_Named), 1) << log.Dump();
    EXPECT_EQ(log.Count("(Add).m_Formula"), 1) << log.Dump();

    const std::string bare = std::string(R"({"m_List": [{"m_Id": "Add", "m_Formula": )") + c.m_Formula + "}]}";
    // With no written entries to fall back on, the upgrade is dropped from the list instead of
    // staying as an empty ladder.
    EXPECT_TRUE(RemoteSection::Load("Incremental", bare, IncrementalData{}).m_List.empty());
    EXPECT_EQ(log.Count("needs at least one level"), 1) << log.Dump();
  }
}

TEST(LadderFormula, AFormulaBesideWrittenEntriesWinsWithAWarning) {
  LogCapture log;
  // The written entry's value of 7 differs from the formula's first value of 1, so a ladder that
  // kept or mixed in the written entry would fail the comparison.
  const std::string both = R"({"m_List": [{"m_Id": "Income", "m_Values": [{"m_Cost": 0, "m_Value": 7}],
      "m_Formula": {"m_Steps": 6, "m_FirstCost": 10, "m_Growth": 1.5, "m_FirstValue": 1, "m_ValueStep": 2}}]})";
  ExpectSameLadder(Ladder(both, log), Ladder(kWrittenOut, log));
  EXPECT_EQ(log.Count("also written out in m_Values; using the formula"), 1) << log.Dump();
}

// The content file and a remote answer both give formulas: the offered section, its fallbacks and
// the answer all carry whole ladders.
TEST(LadderFormula, ExpandedFromTheContentFileAndFromARemoteAnswer) {
  // The answer covers "Speed" alone, with 3 steps against the content file's 4, so the length
  // tells which source a ladder came from.
  RemoteWorld world(R"({"Incremental": {"m_List": [{"m_Id": "Speed", "m_Formula": {"m_Steps": 3,
      "m_FirstCost": 30, "m_Growth": 2, "m_ValueStep": 5}}]}})");
  const Engine::Json file = Engine::Json::parse(R"({"m_IncrementalData": {"m_List": [
      {"m_Id": "Income", "m_Formula": {"m_Steps": 6, "m_FirstCost": 10, "m_Growth": 1.5, "m_FirstValue": 1,
       "m_ValueStep": 2}},
      {"m_Id": "Speed", "m_Formula": {"m_Steps": 4, "m_FirstCost": 1, "m_Growth": 1}}]}})");
  const std::vector<std::shared_ptr<Engine::Asset>> none;
  Engine::AssetReader reader(none, "remote_variables.json");
  RemoteVariables remote;
  remote.Read(file, reader);
  EXPECT_TRUE(reader.GetReport().Ok());
  // Read() has filled in the authored ladders by now; they have to be there first, as this step
  // keeps the ones the answer leaves out.
  remote.Initialize();

  // The answer's ladders come first and the authored ones it lacks follow, so "Speed" moves ahead
  // of "Income".
  const auto& list = remote.m_IncrementalData.m_List;
  ASSERT_EQ(list.size(), 2U) << world.Dump();
  EXPECT_EQ(list[0].m_Id, "Speed");  // the answer's ladder
  ASSERT_EQ(list[0].m_Values.size(), 3U);
  // Step 2 costs 30 * 2 = 60; its value is two steps of 5 from a start of 0, as the formula gives
  // no m_FirstValue.
  EXPECT_EQ(list[0].m_Values[2].m_Cost, 60);
  EXPECT_EQ(list[0].m_Values[2].m_Value, 10.0F);
  EXPECT_EQ(list[1].m_Id, "Income");  // left out of the answer: the authored ladder, expanded
  LogCapture log;
  ExpectSameLadder(list[1].m_Values, Ladder(kWrittenOut, log));
}
