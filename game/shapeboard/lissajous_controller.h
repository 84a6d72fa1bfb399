#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/services/board_income.h"
#include "game/shapeboard/lissajous_curve.h"

namespace Zarvo::Game {

// The curve board: a row of main curves (one per column), a column of main curves (one per row)
// and the inside curves at their crossings. Every m_CurrencyTimePeriod seconds of game time the
// unlocked inside curves earn; each "UnlockCurve" upgrade unlocks the next inside curve with its
// two main curves; guide lines join each main ball to the last unlocked inside ball of its line.
class LissajousController : public Engine::Component, public Managers::BoardIncome {
 public:
  // Paid once a period of game time, so the rate follows the time scale.
  float GetIncomePerSecond() const override;
  static constexpr const char* kUnlockPropertyId = "UnlockCurve";

  float m_CurrencyTimePeriod = 10.0F;
  std::vector<Engine::Ref<LissajousCurve>> m_MainHorizontalCurves;
  std::vector<Engine::Ref<LissajousCurve>> m_MainVerticalCurves;
  std::vector<Engine::Ref<LissajousCurve>> m_InsideCurves;
  Engine::Ref<Engine::FeedbackSequence> m_IncomeFeedbacks;
  double m_LastEarnCurrencyTime = 0.0;  // set to the game time at start

  // The first locked inside curve, in list order; nothing when all are unlocked.
  void UnlockNextCurve();
  void UnLockCurve(LissajousCurve& _curve);
  void LockCurve(LissajousCurve& _curve);
  // Every inside curve is unlocked (true for a board without any).
  bool AllUnlocked() const;
  int UnlockedCount() const;
  // The coins one earning of the board brings now: the open inside curves' earnings.
  std::int64_t GetTotalEarning() const;

  // The controller of the loaded level, if it has a curve board.
  static LissajousController* Find();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnPropertyUpgraded(const std::string& _id);
  void CheckCurrency();
  void UpdateLines();
  // The last unlocked inside curve of a column (x) or a row (y), in list order.
  const LissajousCurve* LastUnlockedIn(bool _column, float _index) const;

  std::uint64_t m_Subscription = 0;
};

}  // namespace Zarvo::Game
