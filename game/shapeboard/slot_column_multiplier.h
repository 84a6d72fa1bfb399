#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"
#include "game/data/game_data_column_multiplier.h"
#include "game/data/remote_sections.h"

namespace Zarvo::Game {

class Slot_Main;

// An income boost of one main slot of the shape board: offered for a rewarded video, then, while
// its slot is unlocked, multiplying the income of the shape on it. Unlocking one offers the next.
class SlotColumnMultiplier : public Engine::Component {
 public:
  enum class State : std::int32_t { LockedAndForSale = 0, Unlocked = 1 };

  static constexpr const char* kPlacement = "UnlockColumnMultiplier";
  static constexpr const char* kParameterId = "column_multiplier_id";

  using Record = Data::Local::ColumnMultiplierData::Data;
  using RemoteRecord = Data::Remote::ColumnMultiplierRemoteData::Data;

  std::string m_Id = "ColumnMultiplier_";
  std::string m_Prefix = "x";
  float m_Multiplier = 1.1F;
  Engine::Ref<SlotColumnMultiplier> m_NextMultiplier;
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Slot_Main> m_MainSlot;
  std::vector<Engine::Ref<Engine::SceneObject>> m_States;
  std::vector<Engine::Ref<Engine::WorldText>> m_MultiplyTexts;
  bool m_isActive = false;
  float m_CurrentMultiplier = 1.0F;
  State m_State = State::LockedAndForSale;

  // Takes the remote value (when it is a usable one) and writes the texts.
  void Setup();
  // Offered from now on: the activity check runs every frame and the record says it is showing.
  void Active();
  void DeActive();
  // An index outside the looks is ignored.
  void SetState(int _index);
  float CalculateMultiplier() const;
  void UpdateModifier();
  Record* GetLocalData() const;
  const RemoteRecord* GetRemoteData() const;
  // Asks for the video "UnlockColumnMultiplier"; only a watched one unlocks and offers the next.
  void OnClickUnlockBtn();

 protected:
  void OnStart() override { Setup(); }
  void OnUpdate() override;

 private:
  bool m_CheckActivity = false;
};

}  // namespace Zarvo::Game
