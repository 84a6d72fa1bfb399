#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class Text;

// A one-line text entry: a click focuses it (the window then sends typed text here); Backspace
// deletes, Enter or a click elsewhere ends the edit. The text component shows the text with a caret
// while focused, the placeholder shows while the text is empty.
class InputField final : public Selectable {
 public:
  Ref<Text> m_TextComponent;
  Ref<Graphic> m_Placeholder;
  int m_CharacterLimit = 0;  // 0: none (counted in characters, not bytes)
  UIEvent<const std::string&> m_OnValueChanged;
  UIEvent<const std::string&> m_OnEndEdit;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string _text);
  bool IsFocused() const { return m_Focused; }

  void OnPointerClick(const glm::vec2& _canvasPoint) override;
  // Typed text (UTF-8); ignored unless focused.
  void InsertText(const std::string& _utf8);
  void Backspace();
  void EndEdit();

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void Refresh();
  std::string m_Text;
  bool m_Focused = false;
};

}  // namespace Engine::UI
