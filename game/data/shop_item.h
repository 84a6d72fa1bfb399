#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "engine/core/template.h"

namespace Zarvo::Data {

// One item of the shop catalogue, payable in instalments. Changes are announced through the
// callbacks of the shop database (ShopData); nothing here is saved.
class ShopItem : public Engine::Asset {
 public:
  enum class PayoutMethod { Coin = 1, Key = 2, Ads = 3 };
  enum class UnlockMethod { Shop = 1, Progressive = 2, SpecialOffer = 3, Prize = 4 };
  enum class State { Locked = 1, Unlocked = 2, Purchased = 3 };

  struct StaticData {
    std::string m_Id;
    std::string m_CategoryId;
    PayoutMethod m_PayoutMethod = PayoutMethod::Coin;
    int m_Price = 0;
    ENGINE_FIELDS(m_Id, m_CategoryId, m_PayoutMethod, m_Price)
  };
  struct DynamicData {
    std::string m_Id;
    State m_State = State::Locked;
    UnlockMethod m_UnlockMethod = UnlockMethod::Shop;
    int m_PaidAmount = 0;
    int m_UnlockLevel = 0;  // the one-based level number from which the item is available
    ENGINE_FIELDS(m_Id, m_State, m_UnlockMethod, m_PaidAmount, m_UnlockLevel)
  };

  std::string m_Icon;         // name of the icon picture
  std::string m_DisplayName;  // the name the shop shows; empty: the id, readably
  glm::vec4 m_Color{0.75F, 0.78F, 0.82F, 1.0F};  // the colour the shop draws the item in
  std::shared_ptr<Engine::Template> m_Prefab;
  StaticData m_StaticData;
  DynamicData m_DynamicData;

  void Lock();
  void Unlock();
  // Adds to the paid amount and announces the payment; reaching the price purchases the item.
  void Payout(int _amount);
  void Purchase();

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data
