/*
 * Runs RemoteVariables against a local publisher that answers from a small JSON text, and checks
 * how the answer is merged into the authored records. The RemoteWorld must be built before the
 * load, because its constructor writes the answer file and installs the services. DataToJson only
 * gathers the text of each section, JsonToData also fills the records, and Initialize ends with
 * the ready flag set. Some checks need more than one section, such as the loop start, which
 * depends on the level list in use.
 */
#include <gtest/gtest.h>

#include "engine/core/record.h"
#include "game/data/remote_variables.h"
#include "tests/data/remote_test_support.h"

using Zarvo::Data::RemoteVariables;
using Zarvo::Data::Remote::Parameters;
using Zarvo::Testing::RemoteWorld;

namespace {

// The authored asset as a designer might leave it: values other than the record defaults.
RemoteVariables Authored() {
  // Builds a new object on each call, so a test can load into one copy and take its expected
  // values from another. The five levels matter below: they allow a loop start of up to 6.
  RemoteVariables remote;
  remote.m_Parameters.m_SavePeriod = 45.0F;
  remote.m_Parameters.m_BGColor = "202020";
  remote.m_Parameters.m_NextMapPrice = 3000000;
  remote.m_LevelOrderData.m_LevelList = {"Level_1", "Level_2", "Level_3", "Level_4", "Level_5"};
  remote.m_IncrementalData.m_List = {{"Add", 0, 0, {}, {}, 0, {{0, 1}, {100, 2}}}};
  return remote;
}

}  // namespace

// A remote answer sends the keys it changes; the rest is the shipped content's, not the code's.
TEST(RemoteVariables, ParametersAnswerLeavesEveryOtherKeyAtItsAuthoredValue) {
  RemoteWorld world(R"({"Parameters": {"m_SavePeriod": 30}})");
  RemoteVariables remote = Authored();
  remote.Initialize();

  // Comparing the text of the two records covers every written field, so a key that slipped back
  // to its default is noticed without being listed here.
  Parameters expected = Authored().m_Parameters;
  expected.m_SavePeriod = 30.0F;
  EXPECT_EQ(Engine::Records::ToText(remote.m_Parameters), Engine::Records::ToText(expected));
  EXPECT_EQ(remote.m_Parameters.m_NextMapPrice, 3000000);  // not the built-in 0, which shows the text
  EXPECT_EQ(remote.m_Parameters.m_BGColor, "202020");      // not the built-in "1D1D1D"
  EXPECT_TRUE(remote.m_IsReady);
  // The output is the answer's own section in compact form, with just the key that was sent, and
  // not the merged record.
  EXPECT_EQ(remote.GetOutPut("Parameters"), R"({"m_SavePeriod":30})");
  EXPECT_EQ(world.Warnings(), 0) << world.Dump();
}

TEST(RemoteVariables, WithoutRemoteValuesEverySectionKeepsTheOfferedValues) {
  // Without a text no remote-config.json is written, so no section has a remote value.
  RemoteWorld world;
  RemoteVariables remote = Authored();
  const RemoteVariables before = remote;
  remote.JsonToData();

  EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 45.0F);
  EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, before.m_LevelOrderData.m_LevelList);
  ASSERT_EQ(remote.m_IncrementalData.m_List.size(), 1U);
  EXPECT_EQ(remote.m_IncrementalData.m_List[0].m_Values.size(), 2U);
  // With no remote value the output is the offered record written as text.
  EXPECT_EQ(remote.GetOutPut("LevelOrder"), Engine::Records::ToText(before.m_LevelOrderData));
  EXPECT_EQ(world.Warnings(), 0) << world.Dump();
}

TEST(RemoteVariables, OutputsHaveOneEntryPerSectionAndUnknownKeysAreIgnored) {
  // No world is needed: the outputs exist, in this fixed order, as soon as the object does.
  RemoteVariables remote;
  std::vector<std::string> keys;
  for (const auto& output : remote.m_OutPuts) keys.push_back(output.m_Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Parameters", "Incremental", "LevelOrder", "Boost", "Slot",
                                            "ColumnMultiplier", "DuelAI"}));

  // Curve is not a section, so setting it adds no entry and reading it gives an empty string. A
  // known key such as Slot has its text replaced.
  remote.SetOutput("Curve", R"({"m_List":[]})");
  EXPECT_EQ(remote.m_OutPuts.size(), 7U);
  EXPECT_EQ(remote.GetOutPut("Curve"), "");
  remote.SetOutput("Slot", "{}");
  EXPECT_EQ(remote.GetOutPut("Slot"), "{}");
}

TEST(RemoteVariables, DataToJsonRefreshesOutputsAndChangesNoRecord) {
  RemoteWorld world(R"({"Parameters": {"m_SavePeriod": 30}})");
  RemoteVariables remote = Authored();
  remote.DataToJson();
  EXPECT_EQ(remote.GetOutPut("Parameters"), R"({"m_SavePeriod":30})");
  // The answer's 30 has reached the output text, but the record still holds the authored 45 and
  // the object is not ready.
  EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 45.0F);
  EXPECT_FALSE(remote.m_IsReady);
}

// m_StartLoopLevel must lie within 1 .. number of levels + 1 of the list actually in use.
TEST(RemoteVariables, LoopStartIsCheckedAgainstTheLevelList) {
  struct Case {
    const char* m_Answer;
    int m_Expected;
    bool m_Warns;
  };
  const Case cases[] = {
      {R"({"Parameters": {"m_StartLoopLevel": 6}})", 6, false},  // 5 levels + 1: no tail, allowed
      {R"({"Parameters": {"m_StartLoopLevel": 1}})", 1, false},
      {R"({"Parameters": {"m_StartLoopLevel": 7}})", 3, true},
      {R"({"Parameters": {"m_StartLoopLevel": 0}})", 3, true},
      {R"({"Parameters": {"m_StartLoopLevel": 3}, "LevelOrder": {"m_LevelList": ["A"]}})", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Answer);
    // Each case gets its own world, and with it its own answer file and an empty log.
    RemoteWorld world(c.m_Answer);
    RemoteVariables remote = Authored();
    remote.JsonToData();
    // Authored leaves the loop start at its default of 3, which replaces a refused 7 or 0. With
    // the single level "A" the range is 1 to 2, so 3 is refused as well and 1 is used.
    EXPECT_EQ(remote.m_Parameters.m_StartLoopLevel, c.m_Expected);
    EXPECT_EQ(world.Warned("m_StartLoopLevel"), c.m_Warns) << world.Dump();
    // A refused value is reported once, even if more than one check could object to it.
    EXPECT_LE(world.Warnings(), 1) << world.Dump();
  }
}

TEST(RemoteVariables, RemoteFileMayHoldSectionsAsObjectsOrAsText) {
  RemoteWorld world(R"({"LevelOrder": "{\"m_LevelList\":[\"X\",\"Y\"]}", "Slot": {"m_List": [{"m_Id": "Slot_1"}]},
                        "Boost": null})");
  RemoteVariables remote = Authored();
  remote.JsonToData();
  // LevelOrder arrives as a string with JSON inside it and Slot as a plain object; both must end
  // up in their records.
  EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, (std::vector<std::string>{"X", "Y"}));
  ASSERT_EQ(remote.m_SlotRemoteData.m_List.size(), 1U);
  EXPECT_EQ(remote.m_SlotRemoteData.m_List[0].m_Id, "Slot_1");
  EXPECT_EQ(remote.GetOutPut("Boost"), R"({"m_Data":[]})");  // null: no value, the offered text
}

// A list that names no level of the game would leave nothing to play: the authored list is used.
TEST(RemoteVariables, ALevelListOfUnknownNamesFallsBackToTheAuthoredList) {
  struct Case {
    const char* m_Answer;
    std::vector<std::string> m_Expected;
    bool m_Warns;
  };
  const std::vector<std::string> authored = Authored().m_LevelOrderData.m_LevelList;
  const Case cases[] = {
      {R"({"LevelOrder": {"m_LevelList": ["Nope_1", "Nope_2"]}})", authored, true},
      {R"({"LevelOrder": {"m_LevelList": ["Nope_1", "Level_2"]}})", {"Nope_1", "Level_2"}, false},
      {R"({"LevelOrder": {"m_LevelList": ["Level_2"]}})", {"Level_2"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Answer);
    RemoteWorld world(c.m_Answer);
    // A name counts as a level when a scene is registered under it, so the five authored names are
    // known here and the Nope names are not. The tests above register none themselves, and there a
    // list such as X and Y is taken as it is.
    for (const std::string& name : authored) world.World().RegisterScene(name, [](Engine::Scene&) {});
    RemoteVariables remote = Authored();
    remote.JsonToData();
    // One known name is enough to keep the whole list, unknown names included; nothing is filtered
    // out.
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, c.m_Expected);
    EXPECT_EQ(world.Warned("no name in the list is a level"), c.m_Warns) << world.Dump();
  }
}
