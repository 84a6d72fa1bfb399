#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/record_text.h"

namespace {
enum class Kind { A = 0, B = 1, C = 2 };
struct Entry {
  std::string m_Id = "Slot_0";
  int m_Level = 1;
  ENGINE_FIELDS(m_Id, m_Level)
};
struct Sample {
  std::int64_t m_Coins = 0;
  std::uint32_t m_Count = 0;
  float m_Ratio = 0.1F;
  double m_Time = 0.0;
  bool m_On = true;
  Kind m_Kind = Kind::B;
  std::string m_Name = "Map_1";
  std::vector<Entry> m_Entries;
  std::vector<int> m_Empty;
  std::map<std::string, int> m_Named;
  glm::vec2 m_Pos{1.0F, 2.0F};
  ENGINE_FIELDS(m_Coins, m_Count, m_Ratio, m_Time, m_On, m_Kind, m_Name, m_Entries, m_Empty, m_Named, m_Pos)
};

Sample Varied() {
  Sample s;
  s.m_Coins = -98'765'432'109'876;
  s.m_Count = std::numeric_limits<std::uint32_t>::max();
  s.m_Ratio = 1234.5678F;
  s.m_Time = 1e-7;
  s.m_On = false;
  s.m_Kind = Kind::C;
  s.m_Entries = {{"Gear_3", 3}, {"", 0}};
  s.m_Named = {{"b", 2}, {"a", 1}};
  s.m_Pos = {-0.5F, 3e8F};
  return s;
}
}  // namespace

// The direct writer must give the very text the JSON tree gives, whatever the values hold.
TEST(RecordText, WritesWhatTheJsonTreeWrites) {
  std::vector<Sample> cases(6);
  cases[1] = Varied();
  cases[2].m_Name = "quote \" backslash \\ newline \n tab \t";
  cases[3].m_Name = "gr\xC3\xBC\xC3\x9F";            // UTF-8
  cases[4].m_Name = std::string("bad \xFF byte");  // not UTF-8: replaced as the tree replaces it
  cases[5].m_Ratio = std::numeric_limits<float>::infinity();
  cases[5].m_Named = {{"key \"quoted\"", 1}};
  for (const Sample& c : cases) {
    Engine::Records::Report treeReport;
    Engine::Records::Report textReport;
    EXPECT_EQ(Engine::Records::WriteText(c, &textReport), Engine::Records::ToText(c, &treeReport)) << c.m_Name;
    EXPECT_EQ(textReport.m_Problems, treeReport.m_Problems);
  }
}

// Clean text reads as Read reads it; text Read would report on, or that is not JSON, is refused so
// that Read sees it.
TEST(RecordText, ReadsCleanTextAndRefusesTheRest) {
  const std::string written = Engine::Records::WriteText(Varied());
  struct Case {
    std::string m_Text;
    bool m_Clean;
  };
  const Case cases[] = {
      {written, true},
      {" {\n\t\"m_Coins\" : 5 , \"m_Unknown\":[1,{\"x\":null},\"s\",-2.5e3,true] }\r\n", true},
      {R"({"m_Ratio":3,"m_Time":-0,"m_Pos":{"y":4,"z":1}})", true},
      {R"({})", true},
      {R"({"m_Coins":5,"m_Coins":6})", false},             // a repeated key
      {R"({"m_Named":{"a":1,"a":2}})", false},
      {R"({"m_Pos":{"x":1,"x":2}})", false},
      {R"({"m_Coins":"lots"})", false},                     // wrong types
      {R"({"m_Coins":5.5})", false},
      {R"({"m_Count":-1})", false},                         // out of range
      {R"({"m_Count":4294967296})", false},
      {R"({"m_Coins":99999999999999999999})", false},
      {R"({"m_Ratio":1e300})", false},
      {R"({"m_Entries":null})", false},
      {R"({"m_Name":"esc\"aped"})", false},                 // escapes are left to the library
      {"{\"m_Name\":\"gr\xC3\xBC\"}", false},
      {R"({"m_Coins":01})", false},                         // not JSON
      {R"({"m_Coins":1,})", false},
      {R"({"m_Coins":1} x)", false},
      {R"({"m_Coins":-})", false},
      {R"({"m_Coins":1.})", false},
      {R"([1])", false},
      {"", false},
      {std::string(70, '[') + std::string(70, ']'), false},  // past the depth limit
  };
  for (const Case& c : cases) {
    Sample clean;
    const bool taken = Engine::Records::ReadCleanText(c.m_Text, clean);
    EXPECT_EQ(taken, c.m_Clean) << c.m_Text;
    // Whatever the reader takes is a JSON object to the library too.
    if (Engine::Records::IsCleanObjectText(c.m_Text)) {
      Engine::Json json;
      std::string error;
      EXPECT_TRUE(Engine::ParseJson(c.m_Text, json, error) && json.is_object()) << c.m_Text;
    }
    if (!taken) continue;
    Sample read;
    Engine::Records::Report report;
    std::string error;
    ASSERT_TRUE(Engine::Records::FromText(c.m_Text, read, report, error)) << c.m_Text;
    EXPECT_TRUE(report.Ok()) << c.m_Text;
    EXPECT_EQ(Engine::Records::ToText(clean), Engine::Records::ToText(read)) << c.m_Text;
  }
}
