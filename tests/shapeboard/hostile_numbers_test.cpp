/*
 * Feeds out-of-range and valid numbers to slot loading, board building and option acceptance, and
 * checks the value that comes out together with the warning logged on the way. A small helper per
 * source wraps one input and returns what the game would use. The rows hold these calls as
 * functions giving a double, so a single loop compares them all. The world and its log are shared
 * by the rows, so the loop empties the log before it runs each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/debug/option_registry.h"
#include "game/data/remote_section.h"
#include "game/scenes/curve_board_builder.h"
#include "game/shapeboard/curve_board_data.h"
#include "game/shapeboard/lissajous_controller.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

using Data::Remote::RemoteSection;
using Data::Remote::SlotRemoteData;

// Numbers from a remote file, a content file or the testers' panel that the game cannot use: each
// is replaced by a usable one, and every replacement but the panel's clamp says so in a warning.
struct HostileNumbers : ShapeBoardFixture {
  // Slot_X21 as the built-in configuration offers it.
  static SlotRemoteData OfferedSlots() {
    SlotRemoteData offered;
    offered.m_List.push_back({.m_Id = "Slot_X21", .m_UnlockCost = 2500, .m_StartState = 2, .m_UnlockType = 0});
    return offered;
  }
  static SlotRemoteData::SlotProperty LoadSlot(const std::string& _entry, const SlotRemoteData& _offered) {
    // The entry is spliced in as the only list element, which is why the expected warning names
    // index 0.
    const SlotRemoteData loaded = RemoteSection::Load("Slot", R"({"m_List": [)" + _entry + "]}", _offered);
    // A dropped entry leaves the list empty, where front() would be undefined, so a marker id
    // stands in for it and a row can test for it.
    return loaded.m_List.empty() ? SlotRemoteData::SlotProperty{.m_Id = "left out"} : loaded.m_List.front();
  }
  double ShapeBoardPeriod(float _period) {
    // The layout is copied, so the period set for one row does not reach the board built for the
    // next.
    auto layout = Game::ShapeBoardBuilder::FindLayout(tw.World(), Game::ShapeBoardBuilder::kSceneName)->m_Data;
    layout.m_CurrencyTimePeriod = _period;
    auto& root = tw.Create("Level");
    // No frame is stepped between building and reading, so this is the period as the builder left
    // it.
    return Game::ShapeBoardBuilder::BuildBoard(root, layout).m_CurrencyTimePeriod;
  }
  double CurveBoardPeriod(float _period) {
    Game::CurveBoardData data;
    data.m_CurrencyTimePeriod = _period;
    return Game::CurveBoardBuilder::BuildBoard(tw.Create("Level"), data).m_CurrencyTimePeriod;
  }
  static double PanelFloat(double _value) {
    Engine::Option option;
    option.m_Name = "Fog Start";
    option.m_Type = Engine::Option::Type::Float;
    Engine::Option::Value value = _value;
    std::string error;
    // NaN equals nothing, itself included, so a refused value fails its row whatever the row
    // expects.
    if (!Engine::OptionRegistry::Accepts(option, value, error)) return std::numeric_limits<double>::quiet_NaN();
    // Accepts may have rewritten the value: 1e300 goes in and the largest float comes out.
    return std::get<double>(value);
  }
};

TEST_F(HostileNumbers, AreReplacedByUsableOnes) {
  struct Row {
    const char* m_What;
    // Called inside the loop, not while the table is built, so its warnings land after the log is
    // cleared.
    std::function<double()> m_Used;
    double m_Expected;
    const char* m_Warning;  // null: no warning
  };
  // Widening a float to double is exact, so the clamped values can be compared without a
  // tolerance.
  const double top = std::numeric_limits<float>::max();
  const SlotRemoteData none;
  const Row rows[] = {
      {"a negative slot price takes the offered entry",
       [&] { return double(LoadSlot(R"({"m_Id": "Slot_X21", "m_UnlockCost": -5000, "m_StartState": 2})", OfferedSlots()).m_UnlockCost); },
       2500.0, "Slot.m_List[0]: m_UnlockCost must be 0 or more"},
      {"a start state beyond Unlocked takes the offered entry",
       [&] { return double(LoadSlot(R"({"m_Id": "Slot_X21", "m_UnlockCost": 10, "m_StartState": 7})", OfferedSlots()).m_StartState); },
       2.0, "using the offered entry"},
      {"a negative start state with nothing offered is left out",
       [&] { return double(LoadSlot(R"({"m_Id": "Slot_X21", "m_StartState": -1})", none).m_Id == "left out"); },
       1.0, "the entry is left out"},
      {"a free slot in state 3 is kept",
       [&] { return double(LoadSlot(R"({"m_Id": "Slot_X21", "m_UnlockCost": 0, "m_StartState": 3})", none).m_StartState); },
       3.0, nullptr},
      {"a shape board paying every frame", [&] { return ShapeBoardPeriod(0.0F); }, 10.0,
       "Shape board \"ShapeBoard_1\": m_CurrencyTimePeriod 0 must be above 0; 10 is used"},
      {"a shape board with a negative period", [&] { return ShapeBoardPeriod(-3.0F); }, 10.0,
       "m_CurrencyTimePeriod -3 must be above 0"},
      {"a shape board's own period is kept", [&] { return ShapeBoardPeriod(4.0F); }, 4.0, nullptr},
      {"a curve board by the same rule", [&] { return CurveBoardPeriod(0.0F); }, 10.0,
       "Curve board: m_CurrencyTimePeriod 0 must be above 0; 10 is used"},
      {"a panel float beyond a float's range", [] { return PanelFloat(1e300); }, top, nullptr},
      {"a panel float below a float's range", [] { return PanelFloat(-1e300); }, -top, nullptr},
      {"a panel float in range", [] { return PanelFloat(35.5); }, 35.5, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_What);
    tw.Log().Clear();
    const double used = row.m_Used();
    EXPECT_EQ(used, row.m_Expected);
    if (row.m_Warning != nullptr) {
      EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, row.m_Warning)) << tw.Log().Dump();
    } else {
      // Rows without a text demand that no warning at all was logged, which also proves the
      // panel's clamp silent.
      EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 0) << tw.Log().Dump();
    }
  }
}

}  // namespace
}  // namespace Zarvo::Testing
