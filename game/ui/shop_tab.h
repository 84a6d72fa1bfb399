#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/kit/core_button.h"

namespace Zarvo::UI {

// One tab of the shop: a content object switched on and off, with optional feedbacks that give the
// tab's button its selected and unselected look.
class ShopTab : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<CoreButton> m_Button;  // the tab's own button (wired in the scene)
  Engine::Ref<Engine::FeedbackSequence> m_BtnShowFeedback;
  Engine::Ref<Engine::FeedbackSequence> m_BtnHideFeedback;

  // The container exists and is itself active.
  bool IsActive() const;

  virtual void Show();
  virtual void Hide();
};

// A tab that holds tabs of its own and remembers the one last chosen.
class ShopGroup : public ShopTab {
 public:
  std::vector<Engine::Ref<ShopTab>> m_Tabs;

  // Shows itself, hides its tabs, then shows the remembered tab or else the first one.
  void Show() override;
  // Hides the remembered tab (before any choice, the one on show), shows this one and remembers it.
  void ShowTab(ShopTab& _tab);
  // Hides it; the remembered tab stays.
  void HideTab(ShopTab& _tab);
  // The first active tab, or null.
  ShopTab* GetActiveTab() const;

 private:
  Engine::Ref<ShopTab> m_LastActiveTab;
};

}  // namespace Zarvo::UI
