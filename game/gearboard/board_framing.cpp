/*
 * Keeps a virtual camera on the part of the board that matters: the visible slots, the next group
 * on offer and the merge slots. Target gathers them into a box, and Fit turns the box into a
 * centre and size that leave room for the interface. Snap jumps there on enable, while
 * OnLateUpdate eases towards a target worked out anew each frame, so newly shown slots or a
 * changed screen shape need no call. Offers are then told whether they are in view, judged by the
 * view shown and not by the target.
 */
#include "game/gearboard/board_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/merge_slot.h"

namespace Zarvo::Game {

namespace {

// Starts inside out, so the first point replaces both corners and Empty can tell that nothing was
// added. The point (2, 3) with a half of 0.5 gives a box from (1.5, 2.5) to (2.5, 3.5).
struct Bounds {
  glm::vec2 m_Min{1e9F};
  glm::vec2 m_Max{-1e9F};
  void Add(const glm::vec2& _point, float _half) {
    m_Min = glm::min(m_Min, _point - glm::vec2(_half));
    m_Max = glm::max(m_Max, _point + glm::vec2(_half));
  }
  bool Empty() const { return m_Min.x > m_Max.x; }
};

// Parent transforms are left out, so the slots and the camera have to share one local space for
// the framing to fit.
glm::vec2 LocalOf(const Engine::Component& _component) {
  return glm::vec2(_component.GetObject().GetTransform().GetLocalPosition());
}

}  // namespace

BoardFraming::View BoardFraming::Target(float _aspect) const {
  View view;
  const Grid* grid = m_Grid.Get();
  if (grid == nullptr) return view;
  const float half = grid->m_SlotSpace * 0.5F;
  Bounds bounds;
  for (const auto& ref : grid->m_Slots)
    if (const GridSlot* slot = ref.Get(); slot && slot->m_State != BaseGridSlot::State::Hide)
      bounds.Add(LocalOf(*slot), half);
  // The first group still on offer: the player sees what the next coins open.
  for (const auto& ref : grid->m_GroupUnLockers) {
    const GroupUnLocker* group = ref.Get();
    if (group == nullptr || group->m_State == GroupUnLocker::State::Hide) continue;
    // The group's slots count even in the Hide state, which the loop above leaves out.
    for (const auto& slot : group->m_GridSlots)
      if (const GridSlot* s = slot.Get()) bounds.Add(LocalOf(*s), half);
    break;
  }
  for (const auto& ref : grid->m_MergeSlots)
    if (const MergeSlot* slot = ref.Get()) bounds.Add(LocalOf(*slot), half);
  // Must come before the edges widen the box: after that x would look filled while y still ran
  // from 1e9 down to -1e9.
  if (bounds.Empty()) return view;
  bounds.m_Min.x = std::min(bounds.m_Min.x, m_LeftEdge);
  bounds.m_Max.x = std::max(bounds.m_Max.x, m_RightEdge);
  bounds.m_Min -= glm::vec2(m_Padding);
  bounds.m_Max += glm::vec2(m_Padding);

  return Fit(bounds.m_Min, bounds.m_Max, _aspect, {m_TopShare, m_BottomShare, m_LeftShare});
}

BoardFraming::View BoardFraming::Fit(const glm::vec2& _min, const glm::vec2& _max, float _aspect, const Area& _area) {
  View view;
  const glm::vec2 size = _max - _min;
  // At least a tenth of the screen is left to the board, so shares adding up to 1 or more cannot
  // cause a division by zero or a negative size.
  const float area = std::max(0.1F, 1.0F - _area.m_TopShare - _area.m_BottomShare);
  const float across = std::max(0.1F, 1.0F - _area.m_LeftShare);
  const float aspect = _aspect > 0.0F ? _aspect : 9.0F / 16.0F;
  // The size is half the visible height, and the larger need wins so that the box fits both ways.
  // Take a box 6 wide and 8 high, aspect 0.5, top share 0.1, bottom share 0.3 and no left share:
  // the height needs 8 / 1.2 = 6.67, the width 6 / 1 = 6, so the size is 6.67.
  view.m_Size = std::max(size.y / (2.0F * area), size.x / (2.0F * aspect * across));
  // The board area's middle lies off the screen's middle when the bars differ in height (or a
  // column is kept free on the left).
  const float areaMiddle = _area.m_BottomShare + area * 0.5F;  // from the bottom, in screen heights
  const float acrossMiddle = _area.m_LeftShare + across * 0.5F;  // from the left, in screen widths
  const glm::vec2 middle = (_min + _max) * 0.5F;
  // In that example the area's middle is at 0.6 of the screen height, so the camera sits 0.1 * 2 *
  // 6.67 = 1.33 below the box's middle, which lifts the board clear of the taller bottom bar.
  view.m_Center = {middle.x - (acrossMiddle - 0.5F) * 2.0F * view.m_Size * aspect,
                   middle.y - (areaMiddle - 0.5F) * 2.0F * view.m_Size};
  return view;
}

float BoardFraming::ScreenAspect(const Engine::World& _world) {
  const auto* cameras = _world.GetService<Engine::CameraSystem>();
  const glm::vec2 screen = cameras != nullptr ? cameras->GetScreenSize() : glm::vec2(9.0F, 16.0F);
  return screen.x / screen.y;
}

float BoardFraming::Aspect() const { return ScreenAspect(GetWorld()); }

void BoardFraming::Apply(const View& _view) {
  // Stored even without a camera, since the easing and Shows both work from it.
  m_Shown = _view;
  Engine::VirtualCamera* camera = m_VCam.Get();
  if (camera == nullptr) return;
  Engine::Transform& transform = camera->GetObject().GetTransform();
  const float depth = transform.GetLocalPosition().z;
  transform.SetLocalPosition({_view.m_Center, depth});
  camera->SetOrthographicSize(_view.m_Size);
}

void BoardFraming::Snap() {
  Apply(Target(Aspect()));
  ShowOffersInView();
}

bool BoardFraming::Shows(float _bottom, float _top) const {
  // A share is part of the whole height, which is twice the size: with centre 0, size 10 and a
  // bottom share of 0.2, low is -10 * 0.6 = -6.
  const float low = m_Shown.m_Center.y - m_Shown.m_Size * (1.0F - 2.0F * m_BottomShare);
  const float high = m_Shown.m_Center.y + m_Shown.m_Size * (1.0F - 2.0F * m_TopShare);
  return _bottom >= low && _top <= high;
}

void BoardFraming::ShowOffersInView() {
  const Grid* grid = m_Grid.Get();
  if (grid == nullptr) return;
  // The offer's box is drawn a little inside its slots; its edge may touch a bar, its price (in
  // the middle) may not.
  const float half = grid->m_SlotSpace * 0.5F - 0.05F;
  const float slack = grid->m_SlotSpace * 0.25F;
  for (const auto& ref : grid->m_GroupUnLockers) {
    GroupUnLocker* group = ref.Get();
    if (group == nullptr) continue;
    Bounds bounds;
    for (const auto& slot : group->m_GridSlots)
      if (const GridSlot* s = slot.Get()) bounds.Add(LocalOf(*s), half);
    // A group without slots counts as in view. With a slot space of 1, a single slot at y = 0 is
    // boxed from -0.45 to 0.45 but tested from -0.2 to 0.2.
    group->SetInView(bounds.Empty() || Shows(bounds.m_Min.y + slack, bounds.m_Max.y - slack));
  }
}

void BoardFraming::OnEnable() { Snap(); }

void BoardFraming::OnLateUpdate() {
  const View target = Target(Aspect());
  // The share of the remaining way depends on elapsed time and not on the frame rate: two steps of
  // 0.05 s leave the same rest as one of 0.1 s. With a sharpness of 5, 0.1 s covers 1 - exp(-0.5),
  // about 0.39. Unscaled time keeps the camera moving while game time is slowed or stopped.
  const float step = 1.0F - std::exp(-m_Sharpness * std::max(0.0F, GetWorld().GetTime().UnscaledDeltaTime()));
  View next;
  next.m_Center = m_Shown.m_Center + (target.m_Center - m_Shown.m_Center) * step;
  next.m_Size = m_Shown.m_Size + (target.m_Size - m_Shown.m_Size) * step;
  Apply(next);
  ShowOffersInView();
}

}  // namespace Zarvo::Game
