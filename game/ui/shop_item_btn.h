#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop_item.h"
#include "game/kit/core_button.h"

namespace Zarvo::UI {

// Sells one shop item from its page. The price is a raised, coloured button only while a press
// buys (the item's level is reached and the coins are there, or a video can be watched); otherwise
// it is flat and grey, and the line under it says why. Payments are kept in the save.
class ShopItemBtn : public Engine::Component {
 public:
  enum class Offer { Buyable = 0, Locked = 1, Unaffordable = 2, Owned = 3 };

  std::weak_ptr<Data::ShopItem> m_Item;
  Engine::Ref<CoreButton> m_Btn;
  Engine::Ref<Engine::UI::Image> m_PriceBackground;
  Engine::Ref<Engine::SceneObject> m_RaisedLook;  // the shadow under a price that can be pressed
  Engine::Ref<Engine::UI::Text> m_PriceText;
  Engine::Ref<Engine::UI::Text> m_StatusText;
  Engine::Ref<Engine::FeedbackSequence> m_PurchaseFeedback;

  Offer GetOffer() const;
  // Bound to the price's click: pays the rest of the price in coins, or one video.
  void OnClick();
  void UpdateState();

  // The name a player reads: the item's display name, else its id with spaces for underscores.
  static std::string DisplayName(const Data::ShopItem& _item);

 protected:
  void OnStart() override;
  void OnUpdate() override { UpdateState(); }

 private:
  void Pay(int _amount);
};

}  // namespace Zarvo::UI
