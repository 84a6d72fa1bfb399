#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/nearest_name.h"

TEST(NearestName, ATypoFindsTheNameItWasMeantToBe) {
  const std::vector<std::string_view> fields = {"m_StarterBaseSpeed", "m_SavePeriod", "m_BaseIncome", "m_Id"};
  const std::vector<std::string_view> sections = {"Parameters", "Incremental", "DuelAI", "Boost"};
  struct Case {
    std::string_view m_Given;
    const std::vector<std::string_view>* m_Known;
    std::string_view m_Nearest;
  };
  const Case cases[] = {
      {"m_StarterBaseSped", &fields, "m_StarterBaseSpeed"},  // a letter left out
      {"m_BaseIncom", &fields, "m_BaseIncome"},
      {"m_SaevPeriod", &fields, "m_SavePeriod"},  // two letters swapped
      {"m_saveperiod", &fields, "m_SavePeriod"},  // case
      {"DuelAl", &sections, "DuelAI"},            // a lower-case L for a capital i
      {"Bost", &sections, "Boost"},
      {"m_Colour", &fields, ""},  // nothing close: no guess
      {"m_Ix", &fields, "m_Id"},
      {"m_Speed", &fields, ""},  // a word of a longer name is not a typo of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Given);
    EXPECT_EQ(Engine::NearestName(c.m_Given, *c.m_Known), c.m_Nearest);
  }
  EXPECT_EQ(Engine::DidYouMean("Bost", sections), "; did you mean Boost?");
  EXPECT_EQ(Engine::DidYouMean("Bost", {}), "");
}
