#include "game/ui/tutorial_steps.h"

namespace Zarvo::UI {

void TutorialSteps::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Hints", m_Hints);
  _reader.Field(_json, "m_Steps", m_Steps);
  _reader.Field(_json, "m_StartDelay", m_StartDelay);
  _reader.Field(_json, "m_TapReminder", m_TapReminder);
  _reader.Field(_json, "m_TapReminderDelay", m_TapReminderDelay);
}

}  // namespace Zarvo::UI
