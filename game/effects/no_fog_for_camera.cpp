/*
 * Overrides the fog flag in the world's shared render settings for one camera; the two hooks must
 * run as a pair.
 */
#include "game/effects/no_fog_for_camera.h"

#include "engine/render/render_settings.h"

namespace Zarvo::Game {

void NoFogForCamera::OnBeforeCameraRender() {
  Engine::RenderSettings& settings = Engine::RenderSettings::Of(GetWorld());
  m_RevertFogState = settings.m_Fog;
  settings.m_Fog = AllowFog;
}

void NoFogForCamera::OnAfterCameraRender() { Engine::RenderSettings::Of(GetWorld()).m_Fog = m_RevertFogState; }

}  // namespace Zarvo::Game
