#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"

namespace Zarvo::IncrementalIdle {
struct IncrementalProperty;
}

namespace Zarvo::UI {

// Sells the next level of one upgrade property: its price, value and level, in one of four looks
// (affordable, not affordable, free for a rewarded video, highest level). Buys through the
// incremental manager; the free look asks for the rewarded video "upgrade_" + the property id.
class PropertyBtn : public Engine::Component {
 public:
  using Texts = std::vector<Engine::Ref<Engine::UI::Text>>;

  Engine::Ref<CoreButton> m_Btn;
  std::vector<Engine::Ref<Engine::UI::Image>> m_Icons;
  Engine::Ref<Engine::SceneObject> m_ValidState;
  Engine::Ref<Engine::SceneObject> m_InValidState;
  Engine::Ref<Engine::SceneObject> m_FreeState;
  Engine::Ref<Engine::SceneObject> m_MaxState;
  // Catches touches exactly when the remote configuration does not make the free look clickable.
  Engine::Ref<Engine::UI::Graphic> m_FreeBtnMainBG;
  // Played when a purchase goes through (coins or a video): the card and the coin bar flash.
  Engine::Ref<Engine::FeedbackSequence> m_PurchaseFeedbacks;
  Texts m_CostTexts;
  Texts m_PropertyNameTexts;
  Texts m_ValueTexts;
  Texts m_LevelTexts;
  std::string m_PropertyId;
  bool m_AutoUpdate = false;
  bool m_PrettyValue = false;
  bool m_isFreeActive = true;
  std::string m_PreFix;

  // Bound to the button's click.
  virtual void OnClick();
  virtual void IncrementValue(bool _isRewarded);
  virtual void UpdateState();
  // Shows exactly one of the four looks (valid, invalid, free, max).
  virtual void SetStates(Engine::SceneObject* _stateObject);
  // Price texts get m_PreFix in front.
  virtual void UpdateCostTexts(const std::string& _text);
  virtual void UpdatePropertyNameTexts(const std::string& _text);
  virtual void UpdateValueTexts(const std::string& _text);
  virtual void UpdateLevelTexts(const std::string& _text);

 protected:
  void OnEnable() override {}
  void OnDisable() override {}
  void OnStart() override;
  void OnUpdate() override;

  IncrementalIdle::IncrementalProperty* GetProperty() const;
  // Whether a purchase could be delivered now; if not, the card shows its not-affordable look.
  virtual bool CanTakePurchase() const { return true; }
  // Whether the free look (a level for a video) may be offered now.
  bool IsFreeOffered() const;
  static void WriteTexts(const Texts& _texts, const std::string& _text);
  // Called when the shown look changes to _look (see the .cpp for why).
  void GuardChangedLook(CoreButton& _button, const Engine::SceneObject* _look);

 private:
  // What the cost, value and level texts were last written from.
  struct ShownTexts {
    std::int64_t m_Cost = 0;
    float m_Value = 0.0F;
    int m_Level = 0;
    std::string m_PreFix;
    bool m_PrettyValue = false;
    bool operator==(const ShownTexts&) const = default;
  };
  std::optional<ShownTexts> m_Shown;
  const Engine::SceneObject* m_ShownLook = nullptr;  // only compared, never reached
};

}  // namespace Zarvo::UI
