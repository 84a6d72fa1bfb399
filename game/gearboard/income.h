#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

// The income popup of a gear (and of the shape board): credits the whole-coin part of the income
// and shows what it credited, "+" and whole coins abbreviated as the coin bar shows them.
class Income : public Engine::Component {
 public:
  static constexpr const char* kCoinSource = "Gear";

  Engine::Ref<Engine::WorldText> m_Text;
  Engine::Ref<Engine::FeedbackSequence> m_IncomeFeedbacks;

  void SetIncome(float _income);
  // One payment of a payer that keeps its fractions of a coin: _carry (the fraction left by the
  // earlier payments) grows by the income, its whole coins are credited and shown, and the rest
  // waits for the next payment. A small income then pays its full rate over time.
  void SetIncomeCarried(float _income, double& _carry);
  // Whole coins as they are: a 64-bit amount, no float on the way (a float loses coins above 2^24).
  void SetCoins(std::int64_t _coins);
  // "+" and whole coins, abbreviated from a thousand up: "+1", "+1.5K".
  static std::string FormatIncome(std::int64_t _coins);
};

}  // namespace Zarvo::Game
