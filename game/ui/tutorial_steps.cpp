#include "game/ui/tutorial_steps.h"

#include "engine/core/asset_reader.h"

#include <cmath>
#include <string>

namespace Zarvo::UI {

void TutorialSteps::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  VisitFields([&](const char* _key, auto& _field) { _reader.Field(_json, _key, _field); });
  // A wait that is not a finite length of time would start the tutorial (or the reminder) never.
  const TutorialSteps defaults;
  auto wait = [&](const char* _key, float& _seconds, float _default) {
    if (std::isfinite(_seconds) && _seconds >= 0.0F) return;
    _reader.GetReport().Add(_key, "not a finite number of seconds from 0 up; " + std::to_string(_default) + " is used");
    _seconds = _default;
  };
  wait("m_StartDelay", m_StartDelay, defaults.m_StartDelay);
  wait("m_TapReminderDelay", m_TapReminderDelay, defaults.m_TapReminderDelay);
}

}  // namespace Zarvo::UI
