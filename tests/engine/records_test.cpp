/*
 * Checks how records become JSON text and come back through Engine::Records. ToText writes a
 * record, FromText parses text and fills one, and Read fills one from an already parsed tree. A
 * single bad value does not fail the read: its field keeps the default and the Report gains a
 * line. Text that cannot be taken at all makes FromText return false with a reason in the error
 * string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/record.h"

namespace {
struct Inner {
  // Not zero, so a field that kept its default can be told from one that was cleared.
  int m_Count = 1;
  std::string m_Id = "Slot_0";
  ENGINE_FIELDS(m_Count, m_Id)
};
enum class Kind { A = 0, B = 1, C = 2 };
struct Outer {
  std::int64_t m_Coins = 0;
  float m_Ratio = 0.1F;
  bool m_On = true;
  Kind m_Kind = Kind::B;
  std::vector<Inner> m_Items;
  glm::vec3 m_Pos{1.0F, 2.0F, 3.0F};
  // This order is the order of the keys in the written text and also of the problems in a report,
  // so moving a name changes what the tests below expect.
  ENGINE_FIELDS(m_Coins, m_Ratio, m_On, m_Kind, m_Items, m_Pos)
};
}  // namespace

TEST(Records, WriteCompactInFieldOrderWithShortestFloats) {
  Outer o;
  // One default element shows that a nested record is written with its own fields in order inside
  // the list. The ratio 0.1F must come out as 0.1, not as the longer decimal the float really
  // holds.
  o.m_Items.push_back({});
  EXPECT_EQ(Engine::Records::ToText(o),
            R"({"m_Coins":0,"m_Ratio":0.1,"m_On":true,"m_Kind":1,"m_Items":[{"m_Count":1,"m_Id":"Slot_0"}],)"
            R"("m_Pos":{"x":1.0,"y":2.0,"z":3.0}})");
}

TEST(Records, ReadIsTolerant) {
  struct Case {
    const char* m_Text;
    std::int64_t m_Coins;
    float m_Ratio;
    std::size_t m_Problems;
  };
  const Case cases[] = {
      {R"({"m_Coins":5})", 5, 0.1F, 0},                          // missing keys keep defaults
      {R"({"m_Coins":5,"m_Unknown":[1,2]})", 5, 0.1F, 0},        // unknown keys ignored
      {R"({"m_Coins":"lots","m_Ratio":0.5})", 0, 0.5F, 1},       // a wrong type keeps its default
      {R"({"m_Coins":5.5})", 0, 0.1F, 1},                        // a fraction is not a whole number
      {R"({"m_Coins":99999999999999999999})", 0, 0.1F, 1},       // out of range
      {R"({"m_Ratio":1e300})", 0, 0.1F, 1},                      // too large for a float
      {R"({"m_Items":[{"m_Count":"x","m_Id":"Slot_3"}]})", 0, 0.1F, 1},
  };
  for (const Case& c : cases) {
    // A fresh record for each case: a field the text leaves out or gets wrong is expected at 0 or
    // 0.1, which a reused record would not hold.
    Outer o;
    Engine::Records::Report report;
    std::string error;
    // Holds for the cases with problems too: a value that does not fit is reported, not treated as
    // a failed read.
    ASSERT_TRUE(Engine::Records::FromText(c.m_Text, o, report, error)) << c.m_Text;
    EXPECT_EQ(o.m_Coins, c.m_Coins) << c.m_Text;
    EXPECT_FLOAT_EQ(o.m_Ratio, c.m_Ratio) << c.m_Text;
    EXPECT_EQ(report.m_Problems.size(), c.m_Problems) << c.m_Text;
  }
}

// The bad count costs one field, not the element: the list still gets its entry, with m_Count at
// the default 1 and m_Id read from the text.
TEST(Records, WrongTypeInsideAListKeepsTheRestOfTheElement) {
  Outer o;
  Engine::Records::Report report;
  std::string error;
  ASSERT_TRUE(Engine::Records::FromText(R"({"m_Items":[{"m_Count":"x","m_Id":"Slot_3"}]})", o, report, error));
  ASSERT_EQ(o.m_Items.size(), 1U);
  EXPECT_EQ(o.m_Items[0].m_Count, 1);
  EXPECT_EQ(o.m_Items[0].m_Id, "Slot_3");
  ASSERT_EQ(report.m_Problems.size(), 1U);
  // The problem carries the whole path with the list index, so an author can find the bad value
  // among many elements.
  EXPECT_NE(report.m_Problems[0].find("m_Items[0].m_Count"), std::string::npos);
}

// JSON has no form for not-a-number, so a zero is written in its place, and the report tells that
// the value was lost.
TEST(Records, NonFiniteNumbersAreNeverWritten) {
  Outer o;
  o.m_Ratio = std::numeric_limits<float>::quiet_NaN();
  Engine::Records::Report report;
  const std::string text = Engine::Records::ToText(o, &report);
  EXPECT_NE(text.find(R"("m_Ratio":0)"), std::string::npos);
  EXPECT_EQ(report.m_Problems.size(), 1U);
}

TEST(Records, BadTextIsRefusedWithAReason) {
  // The brackets balance, so this is well-formed JSON, and its refusal does not come from a syntax
  // error as with the other two texts.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  for (const std::string& text : {std::string("{"), std::string("not json"), deep}) {
    Outer o;
    Engine::Records::Report report;
    std::string error;
    EXPECT_FALSE(Engine::Records::FromText(text, o, report, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Records, RoundTripKeepsFloatsExact) {
  Outer o;
  for (float f : {0.1F, 1.0F / 3.0F, 123456.789F, 1e-7F, 3.4e38F}) {
    o.m_Ratio = f;
    Outer back;
    Engine::Records::Report report;
    std::string error;
    ASSERT_TRUE(Engine::Records::FromText(Engine::Records::ToText(o), back, report, error));
    // Exact equality, not a tolerance: the shortest text still needs enough digits to give the
    // same float, as for a third, which has no finite decimal form.
    EXPECT_EQ(back.m_Ratio, f);
  }
}

// Content files ask for unknown keys to be named (with the nearest field) and for every value that
// could not be read to say what is used instead; the game's own files keep the quiet read.
TEST(Records, ProblemsNameUnknownKeysAndTheValueUsedInstead) {
  struct Case {
    const char* m_Text;
    // Copied into the report before the read. The first two cases misspell the same keys: with the
    // flag on they are named, with it off the report stays empty.
    bool m_UnknownKeys;
    std::vector<std::string> m_Problems;
  };
  const Case cases[] = {
      {R"({"m_Coin": 5, "m_Items": [{"m_Cuont": 2, "zzz": 1}]})", true,
       {"m_Items[0].m_Cuont: unknown key, ignored; did you mean m_Count?", "m_Items[0].zzz: unknown key, ignored",
        "m_Coin: unknown key, ignored; did you mean m_Coins?"}},
      {R"({"m_Coin": 5, "m_Items": [{"m_Cuont": 2}]})", false, {}},
      {R"({"m_Ratio": "fast", "m_On": 1, "m_Kind": "B", "m_Coins": 1e30})", false,
       {R"(m_Coins: expected a whole number, not 1e+30; using 0)", R"(m_Ratio: expected a number, not "fast"; using 0.1)",
        "m_On: expected true or false, not 1; using true", R"(m_Kind: expected an enumeration number, not "B"; using 1)"}},
      {R"({"m_Items": {"m_Count": 3}, "m_Coins": 18446744073709551615})", false,
       {"m_Coins: number out of range, not 18446744073709551615; using 0",
        R"(m_Items: expected a list, not {"m_Count":3}; using the default)"}},
      {R"({"m_Items": [{"m_Id": "a very long text that goes on and on and on and on"}, 7]})", false,
       {"m_Items[1]: expected an object, not 7; using the default"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Text);
    Outer o;
    Engine::Records::Report report;
    report.m_UnknownKeys = c.m_UnknownKeys;
    // Read starts from a parsed tree, so there is no error string here and each text above must be
    // well-formed JSON.
    Engine::Records::Read(Engine::Json::parse(c.m_Text), o, report);
    // Compares wording and order. Value problems follow the field order, so m_Coins comes first
    // though its text puts it last, and a record's own unknown keys follow the problems of the
    // records inside it. A whole number past the 64-bit signed range, such as
    // 18446744073709551615, is out of range, while 1e30 is not taken as a whole number.
    EXPECT_EQ(report.m_Problems, c.m_Problems);
  }
}
