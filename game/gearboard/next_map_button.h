#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"
#include "game/core/event_payload.h"

#include <string>

namespace Zarvo::Data::Remote {
struct Parameters;
}

namespace Zarvo::Game {

// A label with the next map's price (or a remote text about it); it has no action of its own. Its look (a locked
// button: "NEXT MAP", a lock, a coin and the price) shows only during play, not over the wait for
// the player or the end screens.
class NextMapButton : public Engine::Component {
 public:
  Engine::Ref<Engine::WorldText> m_Text;
  Engine::Ref<Engine::SceneObject> m_Look;

  // The remote text as the price beside the coin icon: a leading "$" is the icon's already.
  static std::string PriceText(const std::string& _remoteText);
  // What the label shows: the price in coins when the content gives one, else the remote text.
  static std::string LabelText(const Data::Remote::Parameters& _parameters);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void Show(bool _shown);
  void OnPlayStart(const Managers::EventPayload& _payload);
  void OnPlayEnd(const Managers::EventPayload& _payload);
};

}  // namespace Zarvo::Game
