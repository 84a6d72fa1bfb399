#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

// The income popup of a gear (and of the shape board): shows "+" and the income with one decimal
// and credits the whole-coin part.
class Income : public Engine::Component {
 public:
  static constexpr const char* kCoinSource = "Gear";

  Engine::Ref<Engine::WorldText> m_Text;
  Engine::Ref<Engine::FeedbackSequence> m_IncomeFeedbacks;

  void SetIncome(float _income);
  // "+" and the amount with exactly one decimal, "+1.9".
  static std::string FormatIncome(float _income);
};

}  // namespace Zarvo::Game
