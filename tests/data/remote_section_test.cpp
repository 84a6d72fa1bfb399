/*
 * Feeds JSON answers to RemoteSection::Load and checks both the record that comes back and the
 * warnings logged on the way. Load is given a section name, the answer's text and an offered
 * record, and mixes them: usable values come from the answer, the rest from the offered record or
 * from defaults. A LogCapture has to exist before the Load call whose warnings it counts. The
 * Parameters tests lean on the ParameterRules table, which is itself compared with the record's
 * fields and with the content README. The list sections follow other rules, since their entries
 * are matched by id or difficulty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "game/data/parameter_rules.h"
#include "game/data/remote_section.h"
#include "tests/support/log_capture.h"

using Engine::Log;
using Zarvo::Data::Remote::BoostRemoteData;
using Zarvo::Data::Remote::DuelAIRemoteData;
using Zarvo::Data::Remote::IncrementalData;
using Zarvo::Data::Remote::LevelOrderData;
using Zarvo::Data::Remote::Parameters;
using Zarvo::Data::Remote::RemoteSection;
using Zarvo::Testing::LogCapture;

namespace {

// The save period of 45 differs from the default of 60, so a result of 45 proves that the offered
// value was used and not the default.
Parameters Offered() {
  Parameters p;
  p.m_SavePeriod = 45.0F;
  p.m_StarterBaseSpeed = 150.0F;
  return p;
}

}  // namespace

// Outside input: each bad key falls back on its own, with one warning naming it; the rest loads.
TEST(RemoteSection, BadParametersFallBackWithOneWarningPerKey) {
  // The length of m_Named doubles as the expected number of warnings, so an empty list means the
  // text must load silently.
  struct Case {
    const char* m_Text;
    float m_SavePeriod;
    float m_StarterBaseSpeed;
    std::vector<const char*> m_Named;  // keys the warnings name, one each
  };
  const Case cases[] = {
      {"not json at all", 45.0F, 150.0F, {"Parameters"}},
      {R"([1, 2, 3])", 45.0F, 150.0F, {"Parameters"}},
      {R"({"m_SavePeriod": 30)", 45.0F, 150.0F, {"Parameters"}},
      // A bad key keeps the offered value; a key the answer leaves out keeps it without a word.
      {R"({"m_SavePeriod": "30"})", 45.0F, 150.0F, {"m_SavePeriod"}},
      {R"({"m_SavePeriod": 0, "m_StarterBaseSpeed": -1})", 45.0F, 150.0F, {"m_SavePeriod", "m_StarterBaseSpeed"}},
      {R"({"m_SavePeriod": -5, "m_StarterBaseSpeed": 200})", 45.0F, 200.0F, {"m_SavePeriod"}},
      {R"({"m_SavePeriod": 1e39})", 45.0F, 150.0F, {"m_SavePeriod"}},  // beyond a float: infinite
      {R"({"m_SavePeriod": 1e400})", 45.0F, 150.0F, {"Parameters"}},   // beyond a double: not readable
      {R"({"m_SavePeriod": null, "m_IsDebug": 1})", 45.0F, 150.0F, {"m_SavePeriod", "m_IsDebug"}},
      {R"({"m_SavePeriod": 0.001})", 45.0F, 150.0F, {"m_SavePeriod"}},  // a save nearly every frame
      {R"({"m_SavePeriod": 0.999})", 45.0F, 150.0F, {"m_SavePeriod"}},
      {R"({"m_SavePeriod": 1, "m_Unknown": {"deep": [1]}})", 1.0F, 150.0F, {"m_Unknown"}},
      {R"({})", 45.0F, 150.0F, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Text);
    // Made anew for each case, so the counts below cover one Load call.
    LogCapture log;
    const Parameters p = RemoteSection::Load("Parameters", c.m_Text, Offered());
    EXPECT_EQ(p.m_SavePeriod, c.m_SavePeriod);
    EXPECT_EQ(p.m_StarterBaseSpeed, c.m_StarterBaseSpeed);
    // The total and the counts per key work together: two named keys, two warnings and one mention
    // of each leave no room for a warning about anything else.
    EXPECT_EQ(log.CountLevel(Log::Level::Warning), static_cast<int>(c.m_Named.size())) << log.Dump();
    for (const char* key : c.m_Named) EXPECT_EQ(log.Count(key), 1) << key << "\n" << log.Dump();
  }
}

// The fallback of a bad key is the offered value only while that one is in range itself.
TEST(RemoteSection, ABadKeyFallsBackToTheOfferedValueOrToTheDefaultWhenThatIsBadToo) {
  // An offered 0.5 is below the accepted range, which starts at 1 (the test above refuses 0.999
  // and keeps 1). A result of 60 can then only be the default.
  struct Case {
    const char* m_Text;
    float m_OfferedSavePeriod;
    float m_SavePeriod;
    int m_Warnings;
  };
  const Case cases[] = {
      {R"({"m_SavePeriod": 0})", 45.0F, 45.0F, 1},
      {R"({"m_SavePeriod": 0})", 0.5F, 60.0F, 1},
      // Left out, an unusable offered value is not used either (the content's own check names it).
      {R"({"m_StarterBaseSpeed": 150})", 0.5F, 60.0F, 0},
      {R"({"m_SavePeriod": 30})", 0.5F, 30.0F, 0},
  };
  for (const Case& c : cases) {
    // The same text appears with two offered values, so the trace needs both to tell the cases
    // apart.
    SCOPED_TRACE(std::string(c.m_Text) + " over " + std::to_string(c.m_OfferedSavePeriod));
    LogCapture log;
    Parameters offered;
    offered.m_SavePeriod = c.m_OfferedSavePeriod;
    const Parameters p = RemoteSection::Load("Parameters", c.m_Text, offered);
    EXPECT_EQ(p.m_SavePeriod, c.m_SavePeriod);
    EXPECT_EQ(log.CountLevel(Log::Level::Warning), c.m_Warnings) << log.Dump();
  }
}

// Values that look wrong but break no rule must pass through unchanged and without a warning:
// negative numbers, zeros, and a colour that is a plain word. Tightening a rule for one of these
// keys makes this test fail.
TEST(RemoteSection, OddButSafeParametersAreKeptAsGiven) {
  LogCapture log;
  const Parameters p = RemoteSection::Load(
      "Parameters",
      R"({"m_TapSpeedDuration": -1, "m_BGColor": "red", "m_AdBreakIncomeMultiplier": 0, "m_InterStartCooldown": 0,
          "m_BoostAddShapeMaxRange": -100, "m_OfflineEarningLimit": 0, "m_ColorIntensity": -3})",
      Parameters{});
  EXPECT_EQ(p.m_TapSpeedDuration, -1.0F);
  EXPECT_EQ(p.m_BGColor, "red");
  EXPECT_EQ(p.m_AdBreakIncomeMultiplier, 0.0F);
  EXPECT_EQ(p.m_InterStartCooldown, 0.0F);
  EXPECT_EQ(p.m_BoostAddShapeMaxRange, -100);
  EXPECT_EQ(p.m_OfflineEarningLimit, 0);
  EXPECT_EQ(p.m_ColorIntensity, -3.0F);
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 0) << log.Dump();
}

// Every bounded key refuses values below (and above) its range and keeps a value inside.
TEST(RemoteSection, EveryBoundedParameterFallsBackToItsDefault) {
  const Parameters defaults;
  // Written as JSON, a record can be read by a rule's key, so the loop below needs no list of the
  // C++ members.
  const Engine::Json defaultJson = Engine::Records::Write(defaults, nullptr);
  for (const auto& rule : Zarvo::Data::Remote::ParameterRules()) {
    // A rule without m_Why sets no range, so there is no value to refuse.
    if (rule.m_Why == nullptr) continue;
    SCOPED_TRACE(rule.m_Key);
    // The nearest simple value outside the range. With m_AboveMin the minimum itself is refused,
    // so a minimum of 0 sends 0; otherwise the minimum is allowed, and a minimum of 1 sends 0.
    const double bad = rule.m_AboveMin ? rule.m_Min : rule.m_Min - 1.0;
    LogCapture log;
    const bool whole = defaultJson[rule.m_Key].is_number_integer();
    // Keeps the JSON kind of the default: an integer key is sent 8 and a float key 8.0. A fallback
    // then comes from the range and not from the type of number.
    const auto number = [&](double _v) { return whole ? Engine::Json(static_cast<long long>(_v)) : Engine::Json(_v); };
    Engine::Json answer = {{rule.m_Key, number(bad)}};
    const Parameters p = RemoteSection::Load("Parameters", Engine::DumpJson(answer), Parameters{});
    EXPECT_EQ(Engine::Records::Write(p, nullptr)[rule.m_Key], defaultJson[rule.m_Key]);
    EXPECT_EQ(log.Count(rule.m_Key), 1) << log.Dump();

    // An infinite maximum means no upper end, so nothing could lie above it. Doubling leaves the
    // range only for a maximum above 0, such as 100 giving 200.
    if (std::isfinite(rule.m_Max)) {
      Engine::Json above = {{rule.m_Key, number(rule.m_Max * 2.0)}};
      const Parameters capped = RemoteSection::Load("Parameters", Engine::DumpJson(above), Parameters{});
      EXPECT_EQ(Engine::Records::Write(capped, nullptr)[rule.m_Key], defaultJson[rule.m_Key]);
    }
    // A minimum of 1 sends 8, which must be kept. This relies on each bounded range reaching at
    // least 7 past its minimum; a narrower new rule would fail here. The comparison is exact, so
    // the sum must also survive being stored in the field.
    Engine::Json good = {{rule.m_Key, number(rule.m_Min + 7.0)}};
    const Parameters kept = RemoteSection::Load("Parameters", Engine::DumpJson(good), Parameters{});
    EXPECT_EQ(Engine::Records::Write(kept, nullptr)[rule.m_Key].get<double>(), rule.m_Min + 7.0);
  }
}

// The safety table has exactly one row per key of Parameters, in field order.
TEST(RemoteSection, SafetyTableCoversEveryParameter) {
  std::vector<std::string> fields;
  // VisitFields hands over every field's key in turn; the value is not needed here.
  Parameters{}.VisitFields([&](const char* _key, const auto&) { fields.emplace_back(_key); });
  std::vector<std::string> rows;
  for (const auto& rule : Zarvo::Data::Remote::ParameterRules()) rows.emplace_back(rule.m_Key);
  // Comparing whole lists catches a missing row, an extra one, a repeated one and a wrong order at
  // once.
  EXPECT_EQ(rows, fields);
}

// The designers' copy of the safety table (content/README.md) gives each key the range the rule
// applies, in the words of the rule's warning.
TEST(RemoteSection, TheContentReadmeGivesEachParameterItsRange) {
  std::ifstream in(std::string(ZARVO_TEST_CONTENT_DIR) + "/README.md");
  ASSERT_TRUE(in);
  std::map<std::string, std::string> ranges;  // key -> the "Valid range" cell
  for (std::string line; std::getline(in, line);) {
    // Table rows for parameters start with a pipe, a space and a key in backticks; headings,
    // separators and prose are passed over.
    if (!line.starts_with("| `m_")) continue;
    std::vector<std::string> cells;
    // Dropping the leading pipe keeps the first cell from being empty. Each cell then loses one
    // character at both ends, the space beside the pipe, so a cell must hold at least one
    // character: substr(1) throws on an empty string.
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell.substr(1, cell.size() - 2));
    // The key is in the first column, where the backticks are cut off too, and the range is in the
    // fourth. Rows with fewer cells are left out and show up below as a missing key.
    if (cells.size() >= 4) ranges[cells[0].substr(1, cells[0].size() - 2)] = cells[3];
  }
  for (const auto& rule : Zarvo::Data::Remote::ParameterRules()) {
    SCOPED_TRACE(rule.m_Key);
    // Checked first because the lookup with [] further down would quietly add an empty range for a
    // key that has no row.
    ASSERT_TRUE(ranges.contains(rule.m_Key));
    // Its upper end depends on the level list, which the row says.
    if (std::string_view(rule.m_Key) == "m_StartLoopLevel") continue;
    // The warning writes whole numbers as JSON does ("1.0"); the table, as people do ("1").
    const std::string range = std::regex_replace(rule.RangeText(), std::regex("([0-9])\\.0\\b"), "$1");
    EXPECT_EQ(ranges[rule.m_Key], rule.m_Why != nullptr ? range : "any");
  }
}

// Inside a list a bad value costs only its own field. The cost "ten" becomes the entry default 0
// while the value 2 beside it stays, and the second step, which leaves m_Value out, adds no
// warning.
TEST(RemoteSection, WrongTypesInsideListsKeepEntryDefaults) {
  LogCapture log;
  IncrementalData offered;
  const IncrementalData d = RemoteSection::Load(
      "Incremental", R"({"m_List": [{"m_Id": "Add", "m_Values": [{"m_Cost": "ten", "m_Value": 2}, {"m_Cost": 5}]}]})",
      offered);
  ASSERT_EQ(d.m_List.size(), 1U);
  ASSERT_EQ(d.m_List[0].m_Values.size(), 2U);
  EXPECT_EQ(d.m_List[0].m_Values[0].m_Cost, 0);
  EXPECT_EQ(d.m_List[0].m_Values[0].m_Value, 2.0F);
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 1) << log.Dump();
  // The warning gives the full path with list positions, so one bad number can be found in a long
  // answer.
  EXPECT_TRUE(log.Contains("Incremental.m_List[0].m_Values[0].m_Cost")) << log.Dump();
}

// Lists the game would index into when empty fall back to the offered entry of the same id.
TEST(RemoteSection, EmptyLaddersTimersAndLevelListsFallBack) {
  LogCapture log;
  IncrementalData ladders;
  // One offered upgrade with a ladder of two steps; the size 2 is how the checks below recognise
  // it.
  ladders.m_List = {{"Add", 0, 0, {}, {}, 0, {{0, 1}, {10, 2}}}};
  const IncrementalData d = RemoteSection::Load(
      "Incremental", R"({"m_List": [{"m_Id": "Add", "m_Values": []}, {"m_Id": "Ghost"}, {"m_Id": "Speed",
                         "m_Values": [{"m_Cost": 0, "m_Value": 5}]}]})",
      ladders);
  // Three entries are sent and two remain. Add has an empty ladder and takes the offered one,
  // Ghost has neither a ladder nor an offered entry and is dropped, and Speed brings its own
  // ladder.
  ASSERT_EQ(d.m_List.size(), 2U);
  EXPECT_EQ(d.m_List[0].m_Id, "Add");
  EXPECT_EQ(d.m_List[0].m_Values.size(), 2U);
  EXPECT_EQ(d.m_List[1].m_Id, "Speed");

  BoostRemoteData boosts;
  boosts.m_Data = {{"Boost_Speed", 30.0F, true, {30.0F}}};
  const BoostRemoteData b = RemoteSection::Load(
      "Boost", R"({"m_Data": [{"m_BoostId": "Boost_Speed", "m_ActiveTimers": []}, {"m_BoostId": "Boost_New"}]})",
      boosts);
  // The same rule for timers: Boost_Speed gets back its offered 30 seconds' entry, while Boost_New
  // has nothing to fall back on and is dropped.
  ASSERT_EQ(b.m_Data.size(), 1U);
  EXPECT_EQ(b.m_Data[0].m_ActiveTimers, std::vector<float>{30.0F});

  LevelOrderData levels;
  levels.m_LevelList = {"L1"};
  EXPECT_EQ(RemoteSection::Load("LevelOrder", R"({"m_LevelList": []})", levels).m_LevelList, levels.m_LevelList);

  // One capture spans the three sections, so the count is a sum: Add, Ghost, Boost_Speed,
  // Boost_New and the empty level list.
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 5) << log.Dump();
}

TEST(RemoteSection, AnUpgradeTheAnswerLeavesOutKeepsItsOfferedLadderWithOneWarning) {
  LogCapture log;
  IncrementalData offered;
  for (const char* id : {"Add", "Income", "Speed", "OfflineEarning", "UnlockCurve"})
    offered.m_List.push_back({id, 0, 0, {}, {}, 0, {{0, 1}, {10, 2}}});
  const IncrementalData d = RemoteSection::Load(
      "Incremental", R"({"m_List": [{"m_Id": "Speed", "m_Values": [{"m_Cost": 0, "m_Value": 5}]},
                         {"m_Id": "Add", "m_Values": [{"m_Cost": 0, "m_Value": 1}]}]})",
      offered);
  std::vector<std::string> ids;
  for (const auto& property : d.m_List) ids.push_back(property.m_Id);
  // The answer's entries come first in the answer's order, then the missing ones in the offered
  // order. Code that reads this list by position would see Speed at 0 here, although Add was
  // offered first.
  EXPECT_EQ(ids, (std::vector<std::string>{"Speed", "Add", "Income", "OfflineEarning", "UnlockCurve"}));
  EXPECT_EQ(d.m_List[0].m_Values.size(), 1U) << "the answer's own ladders stand";
  // Index 2 is Income, the first upgrade filled in, with its two offered steps; the ladders sent
  // have one step each.
  EXPECT_EQ(d.m_List[2].m_Values.size(), 2U);
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 3) << log.Dump();
  for (const char* id : {"Income", "OfflineEarning", "UnlockCurve"})
    EXPECT_EQ(log.Count(std::string("no upgrade \"") + id + "\""), 1) << id;
}

TEST(RemoteSection, DuelPercentOutsideItsRangeTakesTheOfferedEntry) {
  LogCapture log;
  DuelAIRemoteData offered;
  // Each row is difficulty, percent, extra levels. Difficulty 2 has no row, so a bad entry for it
  // has no replacement.
  offered.m_Data = {{1, 100, 0}, {3, 120, 4}};
  const DuelAIRemoteData d = RemoteSection::Load(
      "DuelAI", R"({"m_Data": [{"m_Difficulty": 0, "m_Percent": 80, "m_ExtraLevels": 6}, {"m_Difficulty": 1, "m_Percent": -5},
                   {"m_Difficulty": 2, "m_Percent": 2000000000},
                   {"m_Difficulty": 3, "m_Percent": 100, "m_ExtraLevels": -1},
                   {"m_Difficulty": 3, "m_Percent": 100, "m_ExtraLevels": 10001}]})",
      offered);
  // Five entries are sent. The one for difficulty 2 is dropped, which moves the two entries for
  // difficulty 3 to positions 2 and 3.
  ASSERT_EQ(d.m_Data.size(), 4U);
  EXPECT_EQ(d.m_Data[0].m_Percent, 80);
  EXPECT_EQ(d.m_Data[0].m_ExtraLevels, 6);
  EXPECT_EQ(d.m_Data[1].m_Difficulty, 1);
  EXPECT_EQ(d.m_Data[1].m_Percent, 100);
  // Extra levels below 0 or past 10000 take the offered entry as well.
  for (const std::size_t i : {2U, 3U}) {
    // Both entries for difficulty 3 are still there: each is replaced on its own, and duplicates
    // are not merged.
    EXPECT_EQ(d.m_Data[i].m_Difficulty, 3);
    EXPECT_EQ(d.m_Data[i].m_Percent, 120);
    EXPECT_EQ(d.m_Data[i].m_ExtraLevels, 4);
  }
  // One warning for each of the four bad entries, whether it was replaced or dropped.
  EXPECT_EQ(log.CountLevel(Log::Level::Warning), 4) << log.Dump();
}

// The tail of the list is repeated many times: a huge list is cut before that.
TEST(RemoteSection, AHugeLevelListIsCut) {
  // The limit itself must pass untouched and without a warning; one name more is the smallest list
  // that is cut.
  for (const std::size_t count : {RemoteSection::kMaxLevels, RemoteSection::kMaxLevels + 1, std::size_t{5000}}) {
    SCOPED_TRACE(count);
    LogCapture log;
    Engine::Json answer = {{"m_LevelList", Engine::Json::array()}};
    for (std::size_t i = 0; i < count; ++i) answer["m_LevelList"].push_back("Level_" + std::to_string(i + 1));
    const LevelOrderData d = RemoteSection::Load("LevelOrder", Engine::DumpJson(answer), LevelOrderData{});
    // The first name is still in front after the cut, so the names past the limit are lost from
    // the end.
    EXPECT_EQ(d.m_LevelList.size(), std::min(count, RemoteSection::kMaxLevels));
    EXPECT_EQ(d.m_LevelList.front(), "Level_1");
    EXPECT_EQ(log.CountLevel(Log::Level::Warning), count > RemoteSection::kMaxLevels ? 1 : 0) << log.Dump();
  }
}
