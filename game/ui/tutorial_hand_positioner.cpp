/*
 * Keeps a pointing hand on its targets by measuring where they are and tweening the hand there. A
 * delayed Setup takes the first measurement, and OnUpdate takes another every half second
 * afterwards. Both call Locate, which resolves each target with FindTarget and converts its
 * position with ToHandSpace. Both store the result in m_StartPos and m_EndPos before calling Aim,
 * because the running gesture reads those fields again on later passes.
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
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"

namespace Zarvo::UI {

namespace {

// ToHandSpace deals with UICam itself, so it never reaches this function. The result is null
// without a game manager or a main camera, and the caller has to check it.
const Engine::Camera* WorldCamera(TutorialHandPositioner::Camera _camera) {
  const Managers::GameManager* game = Managers::GameManager::Instance();
  if (game == nullptr) return nullptr;
  if (_camera == TutorialHandPositioner::Camera::MergeSlotCam)
    if (const Engine::Camera* mergeSlots = game->m_MergeSlotCamera.Get()) return mergeSlots;
  return game->m_MainCam.Get();
}

}  // namespace

void TutorialHandPositioner::OnStart() {
  // The call can fire after the hand is gone, so it holds a Ref and checks it instead of capturing
  // a bare pointer.
  Core::Utilities::Utilities::DelayedCall(kSetupDelay, [self = Engine::Ref<TutorialHandPositioner>(this)] {
    if (TutorialHandPositioner* hand = self.Get()) hand->Setup();
  });
}

// Goes from the object to canvas coordinates, then into the parent's local space. _out is written
// only on success, and the hand's parent must have a RectTransform.
bool TutorialHandPositioner::ToHandSpace(const Engine::SceneObject& _object, Camera _camera, glm::vec3& _out) const {
  Engine::World& world = GetWorld();
  const Engine::SceneObject* parent = GetObject().GetParent();
  const auto* space = parent != nullptr ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
  if (space == nullptr) return false;
  // Rectangles are read below, so the layout has to be up to date first.
  Engine::UI::CanvasSystem::Of(world).EnsureLayout();
  glm::vec2 canvas(0.0F);
  if (_camera == Camera::UICam) {
    const auto* rect = _object.GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) return false;
    canvas = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
  } else {
    const Engine::Camera* camera = WorldCamera(_camera);
    if (camera == nullptr) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(_object.GetTransform().GetPosition());
    // The vertical axis is flipped between screen and canvas: on a screen 1920 high, a y of 1500
    // becomes 420.
    canvas = {screen.x, Engine::CameraSystem::Of(world).GetScreenSize().y - screen.y};
  }
  glm::vec2 local(0.0F);
  if (!space->CanvasToLocal(canvas, local)) return false;
  _out = {local, GetTransform().GetLocalPosition().z};
  return true;
}

// A leading '@' always means a role, so an object whose own name starts that way cannot be found
// here. Roles need an active grid, and an unknown role gives null.
Engine::SceneObject* TutorialHandPositioner::FindTarget(Engine::World& _world, const std::string& _nameOrRole) {
  if (!_nameOrRole.starts_with('@')) return Engine::SceneQuery::Find(_world, _nameOrRole);
  const Game::Grid* grid = Game::MapController::FindActiveGrid();
  if (grid == nullptr) return nullptr;
  if (_nameOrRole == "@InventoryGear") {
    for (const auto& slot : grid->m_MergeSlots)
      if (slot && slot->m_PlacedGear) return &slot->GetObject();
    return nullptr;
  }
  if (_nameOrRole == "@HeadSlot") {
    for (const auto& slot : grid->m_Slots)
      if (slot && slot->m_isHeadSlot) return &slot->GetObject();
    return nullptr;
  }
  if (_nameOrRole == "@FreeSlot") {
    for (const auto& slot : grid->m_SortedSlots)
      if (slot && slot->IsCanBePlaced()) return &slot->GetObject();
    return nullptr;
  }
  return nullptr;
}

// Both references are looked up afresh on each call, so a replaced object is picked up. Callers
// pass locals, so a failure halfway leaves the stored positions alone.
bool TutorialHandPositioner::Locate(glm::vec3& _start, glm::vec3& _end) {
  Engine::World& world = GetWorld();
  aObj = FindTarget(world, m_ObjectName_A);
  const Engine::SceneObject* a = aObj.Get();
  if (a == nullptr || !ToHandSpace(*a, m_Obj_A_Cam, _start)) return false;
  if (m_Type == Type::A) {
    _end = _start;
    return true;
  }
  bObj = FindTarget(world, m_ObjectName_B);
  const Engine::SceneObject* b = bObj.Get();
  return b != nullptr && ToHandSpace(*b, m_Obj_B_Cam, _end);
}

void TutorialHandPositioner::Setup() {
  // Set even if the search below fails, so that OnUpdate keeps trying until the targets appear.
  m_SetUp = true;
  glm::vec3 start(0.0F);
  glm::vec3 end(0.0F);
  if (!Locate(start, end)) return;
  m_StartPos = start;
  m_EndPos = end;
  Aim();
}

void TutorialHandPositioner::OnUpdate() {
  if (!m_SetUp) return;
  m_SinceLook += GetWorld().GetTime().UnscaledDeltaTime();
  if (m_SinceLook < kLookAgainSeconds) return;
  m_SinceLook = 0.0F;
  glm::vec3 start(0.0F);
  glm::vec3 end(0.0F);
  if (!Locate(start, end)) return;
  // A few canvas units of drift are no reason to start the gesture over.
  constexpr float kMoved = 8.0F;
  // Distances are taken from the positions last aimed at, so slow drift adds up: 5 units is
  // ignored, but 10 at the next look starts a new gesture.
  if (m_Aiming && glm::distance(start, m_StartPos) < kMoved && glm::distance(end, m_EndPos) < kMoved) return;
  m_StartPos = start;
  m_EndPos = end;
  Aim();
}

void TutorialHandPositioner::Aim() {
  m_Aiming = true;
  auto& tweens = Engine::TweenService::Of(GetWorld());
  // An earlier gesture may still be looping and would pull the hand back to its old path.
  tweens.Kill(GetObject());
  if (m_Type == Type::A) {
    tweens.LocalMove(GetObject(), m_StartPos, kReachSeconds).SetLink(*this);
    return;
  }
  // The loop is built only once the hand has arrived, so the first drag starts at A and not
  // wherever the hand was.
  tweens.LocalMove(GetObject(), m_StartPos, kReachSeconds).SetLink(*this).OnComplete([self = Engine::Ref<TutorialHandPositioner>(this)] {
    TutorialHandPositioner* hand = self.Get();
    if (hand == nullptr) return;
    Engine::SceneObject& object = hand->GetObject();
    auto& service = Engine::TweenService::Of(hand->GetWorld());
    Engine::TweenSequence& loop = service.Sequence();
    loop.Append(service.LocalMove(object, hand->m_EndPos, kDragSeconds));
    loop.AppendCallback([self] {
      if (TutorialHandPositioner* h = self.Get()) h->GetTransform().SetLocalPosition(h->m_StartPos);
    });
    // 9999 drags of 1.5 seconds last over four hours, in effect endless for a hint.
    loop.SetDelay(kPauseSeconds).SetLoops(kRepeats, Engine::Tween::LoopMode::Restart).SetLink(*hand);
  });
}

}  // namespace Zarvo::UI
