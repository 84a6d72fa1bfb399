#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer_source.h"

namespace Engine {
class World;
}
namespace Engine::UI {
class Button;
}

namespace Zarvo::Sim {

// The "greedy" player: every quarter second of play it does the first thing of this list it can,
// through the buttons and gestures a player uses (never by writing the game's state):
//   0. a full-screen ad: watched to its end, then closed;
//   1. a screen asking for an answer: tap to play, the end of a level, a popup (with a video when
//      one is ready: claim the chance meter, revive, multiply offline earnings, take a boost offer;
//      without: collect, restart, the plain amount, no thanks);
//   2. in a duel: tap, which speeds the army up;
//   3. merge two equal gears (the lowest pair first; an inventory gear onto its twin);
//   4. place an inventory gear on the first empty board slot along the chain from the motor;
//   5. a boost offered for a video, when one is ready (the free gear only with room for it);
//   6. buy a gear when the inventory is empty, else the cheapest affordable upgrade card or slot
//      group (GEAR only with room in the inventory); with no gear at all and nothing affordable,
//      the free gear for a video;
//   7. the duel, once its button is there;
//   8. otherwise tap the board, which speeds it up.
// The "player" plays as people do: the duel as soon as its button is there (before step 3), and
// after a lost duel no revive but at least kRetrySeconds of the board (steps 3 to 6, 8) before the
// next try.
class BalanceBot final : public Engine::PointerSource {
 public:
  enum class Policy { Greedy, Player };
  static constexpr std::array<std::pair<const char*, Policy>, 2> kPolicies{
      {{"greedy", Policy::Greedy}, {"player", Policy::Player}}};
  static constexpr double kThinkSeconds = 0.25;
  static constexpr double kDragSeconds = 0.2;
  static constexpr double kRetrySeconds = 60.0;

  // The policy of that name, or nothing.
  static std::optional<Policy> PolicyNamed(std::string_view _name);

  BalanceBot(Engine::World& _world, Policy _policy) : m_World(&_world), m_Policy(_policy) {}

  void Poll(double _realTime, Engine::GestureInput& _input) override;

 private:
  struct Stroke {
    glm::vec2 m_From{0.0F};  // window pixels
    glm::vec2 m_To{0.0F};
    double m_Start = 0.0;
    double m_End = -1.0;
  };

  void Think(double _now, Engine::GestureInput& _input);
  bool CloseAd(double _now, Engine::GestureInput& _input);
  bool AnswerScreen();
  bool PressIfThere(std::string_view _name);
  bool TakeBoost();
  // A slot group offered for a video, while its offer is on the screen.
  bool TakeFreeGroup(double _now, Engine::GestureInput& _input);
  bool Merge(double _now, Engine::GestureInput& _input);
  bool Place(double _now, Engine::GestureInput& _input);
  bool Buy(double _now, Engine::GestureInput& _input);
  void Tap(double _now, const glm::vec2& _window, Engine::GestureInput& _input);
  void Drag(double _now, const glm::vec2& _from, const glm::vec2& _to, Engine::GestureInput& _input);
  bool VideoReady() const;
  bool InDuel() const;
  // The player's pause after a lost duel: noted when the game shows the loss.
  void NoteLoss(double _now);
  bool WantsDuelNow(double _now) const;

  Engine::World* m_World;
  Policy m_Policy;
  bool m_SawLoss = false;
  double m_RetryAt = 0.0;
  // The buttons of the scenes, listed once a think: a think asks for up to a score of names and
  // presses at most one (then it ends), so the list holds for the whole think.
  std::vector<Engine::UI::Button*> m_Buttons;
  Stroke m_Stroke;
  bool m_Down = false;
  double m_NextThink = 0.0;
  std::int64_t m_Pointer = 2000;  // apart from script fingers and strokes
};

}  // namespace Zarvo::Sim
