/*
 * Places the tutorial hand over objects that live in other spaces. Setup finds the targets by
 * name, and ToHandSpace takes each one from the world or the interface to canvas coordinates and
 * then to the space of the hand's parent. Tweens move the hand between the stored results, so the
 * positions are read once and a target that moves later is not followed.
 */
#include "game/ui/tutorial_hand_positioner.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene_query.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/utilities.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

namespace {

const Engine::Camera* WorldCamera(TutorialHandPositioner::Camera _camera) {
  const Managers::GameManager* game = Managers::GameManager::Instance();
  if (game == nullptr) return nullptr;
  // An unset merge-slot camera falls through to the main one.
  if (_camera == TutorialHandPositioner::Camera::MergeSlotCam)
    if (const Engine::Camera* mergeSlots = game->m_MergeSlotCamera.Get()) return mergeSlots;
  return game->m_MainCam.Get();
}

}  // namespace

void TutorialHandPositioner::OnStart() {
  Core::Utilities::Utilities::DelayedCall(kSetupDelay, [self = Engine::Ref<TutorialHandPositioner>(this)] {
    if (TutorialHandPositioner* hand = self.Get()) hand->Setup();
  });
}

bool TutorialHandPositioner::ToHandSpace(const Engine::SceneObject& _object, Camera _camera, glm::vec3& _out) const {
  Engine::World& world = GetWorld();
  const Engine::SceneObject* parent = GetObject().GetParent();
  const auto* space = parent != nullptr ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
  if (space == nullptr) return false;
  // The layout is brought up to date before any rectangle is read, since both the target and the
  // hand's parent may depend on it.
  Engine::UI::CanvasSystem::Of(world).EnsureLayout();
  glm::vec2 canvas(0.0F);
  if (_camera == Camera::UICam) {
    const auto* rect = _object.GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) return false;
    // The middle of the element: a minimum of (-50, -20) and a size of (100, 40) give (0, 0),
    // which the matrix then takes to the canvas.
    canvas = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
  } else {
    const Engine::Camera* camera = WorldCamera(_camera);
    if (camera == nullptr) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(_object.GetTransform().GetPosition());
    // The canvas counts y from the other edge: with a height of 1920, a screen y of 1500 becomes
    // 420.
    canvas = {screen.x, Engine::CameraSystem::Of(world).GetScreenSize().y - screen.y};
  }
  glm::vec2 local(0.0F);
  if (!space->CanvasToLocal(canvas, local)) return false;
  // Written only on success, so a failed call leaves the caller's position as it was.
  _out = {local, GetTransform().GetLocalPosition().z};
  return true;
}

void TutorialHandPositioner::Setup() {
  Engine::World& world = GetWorld();
  auto& tweens = Engine::TweenService::Of(world);
  aObj = Engine::SceneQuery::Find(world, m_ObjectName_A);
  const Engine::SceneObject* a = aObj.Get();
  if (m_Type == Type::A) {
    // When the target is missing or cannot be placed, no tween starts and the hand stays where it
    // is.
    if (a == nullptr || !ToHandSpace(*a, m_Obj_A_Cam, m_StartPos)) return;
    tweens.LocalMove(GetObject(), m_StartPos, kReachSeconds).SetLink(*this);
    return;
  }
  bObj = Engine::SceneQuery::Find(world, m_ObjectName_B);
  const Engine::SceneObject* b = bObj.Get();
  if (a == nullptr || b == nullptr || !ToHandSpace(*a, m_Obj_A_Cam, m_StartPos) ||
      !ToHandSpace(*b, m_Obj_B_Cam, m_EndPos))
    return;
  // The drag loop is built only after the hand has reached A, so the first drag starts from there
  // like the later ones.
  tweens.LocalMove(GetObject(), m_StartPos, kReachSeconds).SetLink(*this).OnComplete([self = Engine::Ref<TutorialHandPositioner>(this)] {
    TutorialHandPositioner* hand = self.Get();
    if (hand == nullptr) return;
    Engine::SceneObject& object = hand->GetObject();
    auto& service = Engine::TweenService::Of(hand->GetWorld());
    Engine::TweenSequence& loop = service.Sequence();
    loop.Append(service.LocalMove(object, hand->m_EndPos, kDragSeconds));
    // Puts the hand back on A at the end of each drag without a visible return move.
    loop.AppendCallback([self] {
      if (TutorialHandPositioner* h = self.Get()) h->GetTransform().SetLocalPosition(h->m_StartPos);
    });
    loop.SetDelay(kPauseSeconds).SetLoops(kRepeats, Engine::Tween::LoopMode::Restart).SetLink(*hand);
  });
}

}  // namespace Zarvo::UI
