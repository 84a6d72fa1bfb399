/*
 * Each late update turns the bars' reference pixels into shares of the screen height, lets
 * BoardFraming::Fit find the smallest view that shows the box between them, and writes its centre
 * and size to the virtual camera.
 */
#include "game/gearboard/box_framing.h"

#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "game/gearboard/board_framing.h"

namespace Zarvo::Game {

void BoxFraming::OnLateUpdate() {
  Engine::VirtualCamera* camera = m_VCam.Get();
  const auto* cameras = GetWorld().GetService<Engine::CameraSystem>();
  if (camera == nullptr || cameras == nullptr) return;
  const glm::vec2 screen = cameras->GetScreenSize();
  if (!(screen.x > 0.0F && screen.y > 0.0F)) return;
  const Engine::UI::CanvasScaler* scaler = m_Scaler.Get();
  // Without a scaler the reference height is 1920: on a 960 pixel screen the scale is 0.5, so a
  // bar of 192 covers 96 pixels, a share of 0.1.
  const float scale = scaler != nullptr ? scaler->ScaleFactor(screen) : screen.y / 1920.0F;
  const BoardFraming::Area area{m_TopBar * scale / screen.y, m_BottomBar * scale / screen.y, 0.0F};
  const BoardFraming::View view = BoardFraming::Fit(m_Min, m_Max, screen.x / screen.y, area);
  Engine::Transform& transform = camera->GetTransform();
  transform.SetPosition({view.m_Center, transform.GetPosition().z});
  camera->SetOrthographicSize(view.m_Size);
}

}  // namespace Zarvo::Game
