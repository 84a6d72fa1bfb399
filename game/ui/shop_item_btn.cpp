/*
 * Shows one shop item and takes payment for it. GetOffer decides from the item, the saved level,
 * the coins and the ad service whether it can be bought, and both the look (UpdateState) and the
 * tap (OnClick) rest on that answer. Progress lives in the shared catalogue item and in a saved
 * record: OnStart copies the record into the item, and Pay writes the item back to the record
 * after a payment. The item is held weakly, so the methods lock it first and cope with its being
 * gone.
 */
#include "game/ui/shop_item_btn.h"

#include <algorithm>
#include <cstdint>

#include "game/core/next_index.h"
#include "game/core/pretty_value.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::UI {

namespace {

namespace Local = Data::Local;
using Item = Data::ShopItem;

// Without player data the balance counts as 0.
std::int64_t Coins() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  return data != nullptr ? data->m_Data.m_Currencies.m_Coin.m_Value : 0;
}

// What is left to pay, in the unit of the payment method: a price of 5 with 2 paid leaves 3. An
// overpaid item leaves 0, not a negative amount.
int Remaining(const Item& _item) {
  return std::max(0, _item.m_StaticData.m_Price - _item.m_DynamicData.m_PaidAmount);
}

std::string PriceText(const Item& _item) {
  const int price = _item.m_StaticData.m_Price;
  switch (_item.m_StaticData.m_PayoutMethod) {
    case Item::PayoutMethod::Coin:
      return Core::Data::PrettyValue::GetPrettyValue(price);
    case Item::PayoutMethod::Key:
      return std::to_string(price) + (price == 1 ? " key" : " keys");
    case Item::PayoutMethod::Ads:
      // Videos show progress instead of a bare price: 1 paid of 3 reads "1 / 3 videos".
      return "\u25B6 " + std::to_string(_item.m_DynamicData.m_PaidAmount) + " / " + std::to_string(price) + " videos";
  }
  return std::to_string(price);
}

std::string StatusText(const Item& _item, ShopItemBtn::Offer _offer) {
  switch (_offer) {
    case ShopItemBtn::Offer::Owned: return "Owned";
    case ShopItemBtn::Offer::Locked:
      return "Opens at level " + std::to_string(_item.m_DynamicData.m_UnlockLevel);
    case ShopItemBtn::Offer::Unaffordable:
      // With 500 left to pay and 120 coins held, the text asks for 380 more.
      if (_item.m_StaticData.m_PayoutMethod == Item::PayoutMethod::Coin)
        return Core::Data::PrettyValue::GetPrettyValue(Remaining(_item) - Coins()) + " more coins needed";
      if (_item.m_StaticData.m_PayoutMethod == Item::PayoutMethod::Ads) return "No video to watch now";
      return "Not enough keys";
    case ShopItemBtn::Offer::Buyable:
      return _item.m_StaticData.m_PayoutMethod == Item::PayoutMethod::Ads ? "Watch a video to pay" : "Tap the price to buy";
  }
  return {};
}

// Null when the item has no saved record yet; Pay then adds one.
Local::ShopItemsData::ShopItemRecord* FindRecord(Data::PlayerData& _data, const std::string& _id) {
  for (auto& record : _data.m_Data.m_ShopItemsData.m_Data)
    if (record.m_Id == _id) return &record;
  return nullptr;
}

}  // namespace

void ShopItemBtn::OnStart() {
  // The saved payments are the player's: the catalogue starts from the content's.
  const std::shared_ptr<Item> item = m_Item.lock();
  Data::PlayerData* data = Data::PlayerData::Instance();
  if (item && data != nullptr)
    if (const auto* record = FindRecord(*data, item->m_StaticData.m_Id)) {
      // The state is saved as a plain number, so it is forced into 1 to 3 before the cast: a 0
      // becomes 1, a 7 becomes 3.
      item->m_DynamicData.m_State = static_cast<Item::State>(std::clamp(record->m_State, 1, 3));
      // A saved amount above the price, say 500 for an item that costs 300, counts as 300.
      // std::clamp needs a price of at least 0 here.
      item->m_DynamicData.m_PaidAmount = std::clamp(record->m_PaidAmount, 0, item->m_StaticData.m_Price);
    }
  UpdateState();
}

// Prefers the display name, then the id, then the asset's own name. Underscores become spaces in
// the last two, so "red_hat" reads "red hat".
std::string ShopItemBtn::DisplayName(const Item& _item) {
  if (!_item.m_DisplayName.empty()) return _item.m_DisplayName;
  std::string name = _item.m_StaticData.m_Id.empty() ? _item.GetName() : _item.m_StaticData.m_Id;
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

// The order of the checks matters: an owned item stays Owned whatever its unlock level, and a
// locked one reports Locked before its price is looked at. An item that is gone counts as Locked.
ShopItemBtn::Offer ShopItemBtn::GetOffer() const {
  const std::shared_ptr<Item> item = m_Item.lock();
  if (!item) return Offer::Locked;
  if (item->m_DynamicData.m_State == Item::State::Purchased) return Offer::Owned;
  if (item->m_DynamicData.m_UnlockLevel > Core::NextIndex(Managers::GameManager::SavedLevelIndex()))
    return Offer::Locked;
  switch (item->m_StaticData.m_PayoutMethod) {
    case Item::PayoutMethod::Coin: return Coins() >= Remaining(*item) ? Offer::Buyable : Offer::Unaffordable;
    case Item::PayoutMethod::Ads:
      return Managers::RewardedAds::CanShow(GetWorld()) ? Offer::Buyable : Offer::Unaffordable;
    case Item::PayoutMethod::Key: return Offer::Unaffordable;  // the game has no keys to pay with
  }
  return Offer::Unaffordable;
}

// Draws the offer as it stands at this call. Coins earned or a video becoming available later show
// only after another call.
void ShopItemBtn::UpdateState() {
  const std::shared_ptr<Item> item = m_Item.lock();
  if (!item) return;
  const Offer offer = GetOffer();
  const bool buyable = offer == Offer::Buyable;
  if (CoreButton* button = m_Btn.Get()) button->SetInteractable(buyable);
  if (Engine::UI::Image* background = m_PriceBackground.Get()) {
    const bool coins = item->m_StaticData.m_PayoutMethod == Item::PayoutMethod::Coin;
    background->SetColor(buyable ? (coins ? Palette::kGood : Palette::kAccent) : Palette::kDisabled);
  }
  if (Engine::SceneObject* raised = m_RaisedLook.Get()) raised->SetActive(buyable);
  if (Engine::UI::Text* text = m_PriceText.Get()) {
    text->SetText(offer == Offer::Owned ? std::string("\u2714 OWNED") : PriceText(*item));
    text->SetColor(buyable ? Palette::kText : Palette::kTextDim);
    if (item->m_StaticData.m_PayoutMethod == Item::PayoutMethod::Coin && offer != Offer::Owned)
      ScreenLayout::CoinMark(*text);
    else
      text->m_Badge = {};
  }
  if (Engine::UI::Text* status = m_StatusText.Get()) {
    status->SetText(StatusText(*item, offer));
    status->SetColor(offer == Offer::Locked || offer == Offer::Unaffordable ? Palette::kTextDim : Palette::kGood);
  }
}

void ShopItemBtn::OnClick() {
  const std::shared_ptr<Item> item = m_Item.lock();
  // Asks for the offer again, because the button may have been drawn before the coins or the ads
  // changed.
  if (!item || GetOffer() != Offer::Buyable) return;
  if (item->m_StaticData.m_PayoutMethod == Item::PayoutMethod::Coin) {
    // Coins pay the whole remainder in one tap, whereas a video pays a single unit, so a price of
    // 3 videos takes three of them.
    const int price = Remaining(*item);
    if (auto* data = Data::PlayerData::Instance()) data->DecreaseCoin(price, "shop_" + item->m_StaticData.m_Id);
    Pay(price);
    return;
  }
  // The video's result may come after this page is gone.
  Managers::RewardedAds::Show("shop_" + item->m_StaticData.m_Id, std::nullopt,
                              [self = Engine::Ref<ShopItemBtn>(this)] {
                                if (ShopItemBtn* button = self.Get()) button->Pay(1);
                              },
                              {}, {});
}

void ShopItemBtn::Pay(int _amount) {
  const std::shared_ptr<Item> item = m_Item.lock();
  if (!item) return;
  // Must come before the record is written, since the state and paid amount saved below are read
  // from the item.
  item->Payout(_amount);
  if (Data::PlayerData* data = Data::PlayerData::Instance()) {
    auto* record = FindRecord(*data, item->m_StaticData.m_Id);
    // A new record starts without this item's id, so the id is set below; without it FindRecord
    // wouldn't find the record at the next start.
    if (record == nullptr) record = &data->m_Data.m_ShopItemsData.m_Data.emplace_back();
    record->m_Id = item->m_StaticData.m_Id;
    record->m_State = static_cast<int>(item->m_DynamicData.m_State);
    record->m_PaidAmount = item->m_DynamicData.m_PaidAmount;
  }
  if (Engine::FeedbackSequence* feedback = m_PurchaseFeedback.Get()) feedback->Play();
  // Comes last so that the price, status and button reflect the payment just made.
  UpdateState();
}

}  // namespace Zarvo::UI
