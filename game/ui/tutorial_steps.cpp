#include "game/ui/tutorial_steps.h"

namespace Zarvo::UI {

void TutorialSteps::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  VisitFields([&](const char* _key, auto& _field) { _reader.Field(_json, _key, _field); });
}

}  // namespace Zarvo::UI
