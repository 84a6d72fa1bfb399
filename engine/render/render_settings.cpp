#include "engine/render/render_settings.h"

#include "engine/core/world.h"

namespace Engine {

RenderSettings& RenderSettings::Of(World& _world) {
  if (auto* settings = _world.GetService<RenderSettings>()) return *settings;
  return _world.AddService<RenderSettings>();
}

}  // namespace Engine
