/*
 * Edits a UTF-8 string while focused. Typing and Backspace build a changed copy and hand it to
 * SetText, which stores it, redraws and signals the change. Focus starts in OnPointerClick and
 * ends in EndEdit, both of which also tell the EventSystem.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Engine::UI {

namespace {
std::size_t CountCharacters(const std::string& _utf8) {
  std::size_t n = 0;
  for (char c : _utf8)
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++n;
  return n;
}
}  // namespace

void InputField::SetText(std::string _text) {
  // Equal text returns early, so no change is signalled.
  if (_text == m_Text) return;
  m_Text = std::move(_text);
  Refresh();
  m_OnValueChanged.Emit(m_Text);
}

void InputField::OnPointerClick(const glm::vec2& /*_canvasPoint*/) {
  if (!IsActiveAndEnabled() || !IsInteractable() || m_Focused) return;
  m_Focused = true;
  EventSystem::Of(GetWorld()).SetFocus(this);
  Refresh();
}

void InputField::InsertText(const std::string& _utf8) {
  if (!m_Focused) return;
  std::string text = m_Text;
  for (std::size_t i = 0; i < _utf8.size();) {
    // One whole UTF-8 character at a time, so the limit never cuts one in half.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(_utf8[i]);
    if (lead >= 0xF0U) length = 4;
    else if (lead >= 0xE0U) length = 3;
    else if (lead >= 0xC0U) length = 2;
    // A character cut off at the end of the input is dropped.
    if (i + length > _utf8.size()) break;
    if (lead < 0x20U) {  // control characters are not text
      i += length;
      continue;
    }
    if (m_CharacterLimit > 0 && CountCharacters(text) >= static_cast<std::size_t>(m_CharacterLimit)) break;
    text.append(_utf8, i, length);
    i += length;
  }
  SetText(std::move(text));
}

void InputField::Backspace() {
  if (!m_Focused || m_Text.empty()) return;
  std::string text = m_Text;
  // Steps back over continuation bytes to the lead byte, so a whole character goes.
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
  text.erase(end);
  SetText(std::move(text));
}

void InputField::EndEdit() {
  if (!m_Focused) return;
  // Cleared first, because SetFocus(nullptr) below calls EndEdit again, and that call must return
  // at once.
  m_Focused = false;
  if (auto* events = GetWorld().GetService<EventSystem>(); events != nullptr && events->GetFocus() == this)
    events->SetFocus(nullptr);
  Refresh();
  m_OnEndEdit.Emit(m_Text);
}

void InputField::OnDisable() {
  EndEdit();
  Selectable::OnDisable();
}

void InputField::OnLateUpdate() {
  if (m_Focused) Refresh();  // the caret blinks
}

void InputField::Refresh() {
  // Shown for the first half of each real second.
  const bool caret = m_Focused && std::fmod(GetWorld().GetTime().RealTime(), 1.0) < 0.5;
  if (Text* text = m_TextComponent.Get()) text->SetText(m_Text + (caret ? "|" : ""));
  if (Graphic* placeholder = m_Placeholder.Get()) placeholder->SetEnabled(m_Text.empty() && !m_Focused);
}

}  // namespace Engine::UI
