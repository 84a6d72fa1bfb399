/*
 * Keeps a table of allowed ranges for the remote parameters and replaces numbers that fall outside
 * them. ApplyParameterRules walks the fields of a record, finds each number's row by key and tests
 * it with Accepts. A refused value gives way to the fallback record's value, or to the built-in
 * default if that is refused too. RangeText words the same bounds for the warning, so the message
 * and the test come from one row.
 */
#include "game/data/parameter_rules.h"

#include <array>
#include <cmath>
#include <type_traits>

#include "engine/core/record.h"

namespace Zarvo::Data::Remote {

namespace {

// As a bound this means no limit on that side; an infinite value itself is still refused by
// Accepts.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Leaves m_Why null, which makes ApplyParameterRules pass over the field without testing it.
constexpr ParameterRule Any(const char* _key) { return {_key}; }
// The minimum is exclusive: 0 is refused, 0.001 is accepted.
constexpr ParameterRule Positive(const char* _key, const char* _why) { return {_key, 0.0, kInf, true, _why}; }
// Factors of the game's time scale: above zero, and small enough that their product stays a finite
// frame time.
constexpr ParameterRule TimeFactor(const char* _key, const char* _why) { return {_key, 0.0, 1000.0, true, _why}; }
// The minimum is inclusive here, so 0 is accepted and can be used to switch a payout or price off.
constexpr ParameterRule AtLeastZero(const char* _key, const char* _why) { return {_key, 0.0, kInf, false, _why}; }

// m_StartLoopLevel is also checked against the level list once both sections are read
// (RemoteVariables::JsonToData): 1 to the number of levels + 1.
constexpr std::array kRules = {
    Any("m_IsDebug"),
    Any("m_DebugConsole"),
    Any("m_TargetFrame"),
    ParameterRule{"m_SavePeriod", 1.0, kInf, false, "a shorter period would write the file nearly every frame"},
    ParameterRule{"m_StartLoopLevel", 1.0, kInf, false, "the repeated tail would start before the first level"},
    Any("m_ShopActive"),
    Any("m_PrizesActive"),
    ParameterRule{"m_BtnCollectShowDelay", 0.0, 60.0, false,
                  "without a video the collect button is the completed screen's only way on"},
    Any("m_ChanceMeterIndicatorSpeed"),
    Any("m_InterStartCooldown"),
    Positive("m_InterstitialCooldown", "interstitials would follow each other without a pause"),
    Any("m_InterstitialStartLevel"),
    Any("m_InterAutoShow"),
    Any("m_IsRewardResetInter"),
    Any("m_RateUsCooldown"),
    Any("m_AdBreakActiveIOS"),
    Any("m_AdBreakActiveAndroid"),
    Any("m_AdBreakOpenDelay"),
    Any("m_AdBreakCloseDelay"),
    Any("m_AdBreakIncomeMultiplier"),
    Any("m_TrailTracker"),
    Any("m_CurveInnerColor"),
    Any("m_FullActiveTutorial"),
    TimeFactor("m_TapSpeedMultiplier", "it scales the game's time and divides the gears' turn duration"),
    Any("m_TapSpeedDuration"),
    Any("m_ColorIntensity"),
    Any("m_UsePostProcessing"),
    Any("m_BGColor"),
    Any("m_DraggOffsetY"),
    Any("m_GiftMergeShapeIndex"),
    Any("m_UseSpeedRainbowEffect"),
    Positive("m_BoostAddShapeRepeatRate", "the offered free gear would change every frame"),
    Any("m_BoostAddShapeMaxRange"),
    Any("m_isActiveColumnMultiplier"),
    Any("m_isActiveAndroidHaptic"),
    Any("m_isIncrementalFreeBtnClick"),
    Any("m_isCameraZoomOut"),
    Positive("m_BoostMergeOfferReloadTimer", "a declined gift would reopen its popup every frame"),
    ParameterRule{"m_DuelBtnMinUnlockIndex", 1.0, kInf, false,
                  "it is a gear level; above the top level of a board's pack no level could end (the duel button "
                  "checks that too)"},
    Any("m_DuelArmyRepeatsPack"),
    Any("m_BoostMinUnlockGearLevel"),
    Positive("m_StarterBaseSpeed", "a starter revolution lasts 360 / speed seconds"),
    Any("m_GearsRotateDuration"),
    Any("m_NextMapButtonText"),
    AtLeastZero("m_NextMapPrice", "a price below zero is no price"),
    TimeFactor("m_BoostSpeedMultiplier", "it scales the game's time; zero or less stops the game"),
    TimeFactor("m_BoostAutoClickMultiplier", "it scales the game's time; zero or less stops the game"),
    Any("m_BoostIncomeMultiplier"),
    AtLeastZero("m_DuelWinIncomeMultiplier", "a won duel would take coins away"),
    AtLeastZero("m_DuelFailIncomeMultiplier", "a lost duel would take coins away"),
    Any("m_RankIncreaseSpeed"),
    Any("m_RankDecreaseSpeed"),
    AtLeastZero("m_OfflineMoneyRewardedMultiplier", "a negative multiplier would take coins for watching a video"),
    AtLeastZero("m_OfflineEarningLimit", "a negative cap of the time away would pay negative coins"),
    Positive("m_OfflineMoneyDivisive", "offline earnings are divided by it"),
};

// Uses the JSON writer so that the bounds are formatted like the given and replacement values in
// the same warning.
std::string Number(double _value) {
  Engine::Json json = _value;
  return Engine::DumpJson(json);
}

}  // namespace

bool ParameterRule::Accepts(double _value) const {
  // Needed for rows without an upper limit: positive infinity would pass the comparison with an
  // infinite maximum.
  if (!std::isfinite(_value)) return false;
  // With a range of 0 to 1000, a time factor of 0 is refused because m_AboveMin is set, while a
  // collect button delay of 0 passes. The maximum is inclusive for both.
  if (m_AboveMin ? _value <= m_Min : _value < m_Min) return false;
  return _value <= m_Max;
}

std::string ParameterRule::RangeText() const {
  // An open range names only its minimum. The minimum is printed as a number in either form, so a
  // row with a reason needs a finite one.
  if (std::isinf(m_Max)) return (m_AboveMin ? "> " : ">= ") + Number(m_Min);
  return (m_AboveMin ? "above " : "") + Number(m_Min) + " to " + Number(m_Max);
}

// The view points into a constant table that lives as long as the program, so callers may keep it.
std::span<const ParameterRule> ParameterRules() { return kRules; }

// Compares the text of the keys, row by row, and returns null for a key without a row. The pointer
// stays valid for the whole run.
const ParameterRule* FindParameterRule(std::string_view _key) {
  for (const ParameterRule& rule : kRules)
    if (_key == rule.m_Key) return &rule;
  return nullptr;
}

void ApplyParameterRules(Parameters& _parameters, const Parameters& _fallback,
                         const std::function<void(const std::string&)>& _warn) {
  static const Parameters kDefaults;
  // Both records are turned into JSON so that the visitor, which knows a field only by key and
  // type, can fetch the matching value by key.
  const Engine::Json defaults = Engine::Records::Write(kDefaults, nullptr);
  const Engine::Json fallbacks = Engine::Records::Write(_fallback, nullptr);
  _parameters.VisitFields([&](const char* _key, auto& _field) {
    using Field = std::decay_t<decltype(_field)>;
    // bool counts as arithmetic in C++, so it is excluded by name. Fields that are not numbers are
    // left alone, and the cast to double is never compiled for them.
    if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
      const ParameterRule* rule = FindParameterRule(_key);
      if (rule == nullptr || rule->m_Why == nullptr || rule->Accepts(static_cast<double>(_field))) return;
      // Taken before the field is overwritten below, since the warning must quote the refused
      // value.
      const std::string given = Engine::DumpJson(Engine::Records::Write(_field, nullptr));
      Engine::Records::Report ignored;
      // The fallback is read into the field first and then tested there, in the field's own type.
      // Take m_SavePeriod at 0.2, with a minimum of 1: a fallback of 5 is kept, while a fallback
      // of 0.5 is replaced by the default.
      Engine::Records::Read(fallbacks[_key], _field, ignored);
      const bool fallbackUsable = rule->Accepts(static_cast<double>(_field));
      // The default is not tested again, so a new record's value must lie within its own row's
      // range.
      if (!fallbackUsable) Engine::Records::Read(defaults[_key], _field, ignored);
      // Picks the JSON that matches what the field now holds. The message says "authored" only if
      // the fallback was usable and differs from the default.
      const Engine::Json& used = fallbackUsable ? fallbacks[_key] : defaults[_key];
      _warn(std::string("Parameters.") + _key + ": " + given + " is outside " + rule->RangeText() + " (" + rule->m_Why +
            "); using " + (fallbackUsable && used != defaults[_key] ? "the authored " : "the default ") +
            Engine::DumpJson(used));
    }
  });
}

// With a new record as the fallback, both sources agree, so these warnings speak of the default.
void ApplyParameterRules(Parameters& _parameters, const std::function<void(const std::string&)>& _warn) {
  ApplyParameterRules(_parameters, Parameters{}, _warn);
}

}  // namespace Zarvo::Data::Remote
