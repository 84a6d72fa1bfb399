#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/service.h"

namespace Engine {
class World;
}

namespace Zarvo::UI {

// One popup at a time. The boost offers, the gift, the welcome-back popup and the ad break ask
// here instead of opening themselves; the queue opens them one after another, in the order asked,
// and only when the board is the player's alone: in play on the gear board, no ad, no panel, no
// gear being carried, no finger down and none lifted in the last half second. After one closes the
// next waits until the player has had a few seconds of play.
class PopUpQueue final : public Engine::Service {
 public:
  // Real seconds after a touch (down or up) in which nothing opens.
  static constexpr double kAfterTouchSeconds = 0.5;
  // Real seconds of play between one popup closing and the next opening.
  static constexpr double kBetweenSeconds = 3.0;

  struct Request {
    // Who asks: one request per owner; asking again while waiting changes nothing.
    const void* m_Owner = nullptr;
    // What it is, for the log line of its opening.
    std::string m_Name;
    // Opens the popup (it is then on screen until m_IsOpen says otherwise).
    std::function<void()> m_Open;
    std::function<bool()> m_IsOpen;
    // Nothing opens before this real time (a gift waits for its merge's pop).
    double m_NotBefore = 0.0;
    // Held while no rewarded video can be had: an offer that only a video answers.
    bool m_NeedsVideo = false;
    // Held while no video can be had until this real time, then opened without one (a popup whose
    // video only adds to what it gives, while the network may still be loading one).
    double m_WaitForVideoUntil = 0.0;
  };

  // The request of a component's popup: _open opens it, _isOpen tells whether it is still on
  // screen. An owner destroyed in the meantime opens nothing.
  template <class T>
  static Request For(T& _owner, std::function<void(T&)> _open, std::function<bool(const T&)> _isOpen) {
    Request request;
    request.m_Owner = &_owner;
    request.m_Name = _owner.GetObject().GetName();
    const Engine::Ref<T> owner(&_owner);
    request.m_Open = [owner, open = std::move(_open)] {
      if (T* t = owner.Get()) open(*t);
    };
    request.m_IsOpen = [owner, isOpen = std::move(_isOpen)] {
      const T* t = owner.Get();
      return t != nullptr && isOpen(*t);
    };
    return request;
  }

  static PopUpQueue& Of(Engine::World& _world);
  explicit PopUpQueue(Engine::World& _world);

  void Ask(Request _request);
  // Forgets a waiting request (the offer was taken or went away); an open popup stays open.
  void Withdraw(const void* _owner);
  bool IsWaiting(const void* _owner) const;
  // A popup the queue opened is still on screen.
  bool IsAnyOpen() const;
  std::size_t WaitingCount() const { return m_Waiting.size(); }

  // What keeps the player busy above this folder (an open panel of the interface, a tutorial step
  // under way): set by the interface scene's builder. Without it only the board and the ads count.
  std::function<bool(Engine::World&)> m_IsInterfaceBusy;

  // The player is in the middle of nothing: in play on the gear board, no ad, no panel, no gear
  // carried, no finger down, no tutorial step. The interstitials shown by the cadence wait for it.
  bool IsBoardFree() const;
  // Free, and no touch in the last half second: a popup may open (whatever the queue holds).
  bool IsBoardQuiet() const;

  void OnAfterUpdate(Engine::World& _world) override;

 private:
  double Now() const;
  bool IsCurrentOpen() const;
  void TryOpenNext();

  Engine::World* m_World;
  std::vector<Request> m_Waiting;
  std::function<bool()> m_CurrentIsOpen;
  double m_LastTouch = -1e9;
  // Real seconds in play since the last popup closed (plenty before the first).
  double m_PlaySinceClosed = 1e9;
};

}  // namespace Zarvo::UI
