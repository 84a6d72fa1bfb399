#include "game/gearboard/level_indicator.h"

#include <string>

#include "engine/core/scene_object.h"
#include "game/gearboard/gear.h"

namespace Zarvo::Game {

void LevelIndicator::OnEnable() { m_Gear = GetObject().GetComponentInParent<Gear>(); }

void LevelIndicator::OnUpdate() {
  if (m_Gear) UpdateElements();
}

void LevelIndicator::UpdateElements() {
  const Gear* gear = m_Gear.Get();
  Engine::WorldText* text = m_LevelText.Get();
  if (gear == nullptr || text == nullptr) return;
  // The text is the same every frame but for a merge: nothing to format or compare while the level
  // and the text are the ones last written.
  if (gear->m_Level == m_WrittenLevel && m_WrittenTo.Get() == text) return;
  std::string level = std::to_string(gear->m_Level);
  if (text->GetText() != level) text->SetText(std::move(level));
  m_WrittenLevel = gear->m_Level;
  m_WrittenTo = text;
}

}  // namespace Zarvo::Game
