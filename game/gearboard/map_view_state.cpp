/*
 * Fills a rival's board with display gears, frames it with its own camera and turns the gears in
 * step with the player's starter. Setup runs CreateGears, which clears the old gears, places new
 * ones and calls Frame. Two lists are filled together: the totals read m_Shown, and OnUpdate spins
 * the rotors in m_Placed.
 */
#include "game/gearboard/map_view_state.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_framing.h"
#include "game/gearboard/gear_builder.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/map.h"
#include "game/gearboard/starter.h"

namespace Zarvo::Game {

namespace {

constexpr float kFullTurn = 360.0F;

// About the object's own z axis.
void Spin(Engine::SceneObject& _object, float _degrees) {
  Engine::Transform& t = _object.GetTransform();
  // The turn is multiplied on the right, which applies it in the object's own frame. On the left
  // it would turn about the parent's z axis.
  t.SetLocalRotation(t.GetLocalRotation() * glm::angleAxis(glm::radians(_degrees), glm::vec3(0.0F, 0.0F, 1.0F)));
}

}  // namespace

// Back to the player's board: its camera again.
void Map_ViewState::OnDisable() {
  if (const Map* map = m_Map.Get()) BoardCamera::Select(map->m_VCam.Get());
}

int Map_ViewState::GetPlayerTotalLevel() const {
  const Map* map = m_Map.Get();
  return map != nullptr ? map->GetTotalGearLevels() : 0;
}

void Map_ViewState::Setup(int _level) {
  // Gears first: this also positions the view's camera, so it is already framed when it is
  // selected.
  CreateGears(_level);
  BoardCamera::Select(m_VCam.Get());
}

void Map_ViewState::ClearGears() {
  for (const Placed& placed : m_Placed)
    if (Engine::SceneObject* object = placed.m_Object.Get()) object->Destroy();
  m_Placed.clear();
  m_Shown.clear();
}

void Map_ViewState::CreateGears(int _level) {
  // A repeated call replaces the old gears instead of stacking new ones on them. Without a map the
  // list is empty, and the board still shows its minimum rows.
  ClearGears();
  const Map* map = m_Map.Get();
  const std::vector<GearTemplate*> picked =
      map != nullptr ? map->GetGearListForTotalLevel(std::max(0, _level)) : std::vector<GearTemplate*>{};
  // One gear a slot; a list longer than the board loses its end, as the rival's shape board does.
  int rows = kMinRows;
  std::size_t next = 0;
  for (const Tile& tile : m_Tiles) {
    if (next >= picked.size()) break;
    Engine::SceneObject* slot = tile.m_Object.Get();
    // The gear is taken before the null check, so gear n stays with tile n. A missing slot loses
    // its gear, which then counts in no total.
    GearTemplate* gear = picked[next++];
    if (slot == nullptr || gear == nullptr) continue;
    Engine::SceneObject& copy = slot->CreateChild(gear->GetName() + "(Display)");
    copy.GetTransform().SetLocalPosition({0.0F, 0.0F, -0.1F});
    Engine::SceneObject& rotor = GearBuilder::BuildDisplay(copy, *gear);
    // Checkerboard by column plus row: (1, 1) gives 2 and turns one way, (2, 1) gives 3 and turns
    // the other, so side by side gears differ.
    m_Placed.push_back({&copy, &rotor, (tile.m_Column + tile.m_Row) % 2 == 0 ? 1.0F : -1.0F});
    m_Shown.push_back(gear);
    rows = std::max(rows, tile.m_Row);
  }
  Frame(rows);
}

void Map_ViewState::Frame(int _rows) {
  // The bounds start reversed so that the first tile replaces both. If nothing is added, low stays
  // above high and the check before the camera code returns.
  glm::vec2 low(1e9F);
  glm::vec2 high(-1e9F);
  const float half = m_SlotSpace * 0.5F;
  for (const Tile& tile : m_Tiles) {
    Engine::SceneObject* object = tile.m_Object.Get();
    if (object == nullptr) continue;
    const bool shown = tile.m_Row <= _rows;
    // Set both ways, because an earlier rival with fewer gears may have left this row hidden.
    object->SetActive(shown);
    if (!shown) continue;
    const glm::vec2 at(object->GetTransform().GetLocalPosition());
    // Half a slot on each side covers the whole tile: at x = 2.5 with a space of 1.25 it spans
    // 1.875 to 3.125.
    low = glm::min(low, at - glm::vec2(half));
    high = glm::max(high, at + glm::vec2(half));
  }
  if (const Engine::SceneObject* wheel = m_StarterWheel.Get()) {
    // Tiles, wheel and camera all use local positions without conversion, so they need a common
    // parent frame.
    const glm::vec2 at(wheel->GetTransform().GetLocalPosition());
    low = glm::min(low, at - glm::vec2(half));
    high = glm::max(high, at + glm::vec2(half));
  }
  Engine::VirtualCamera* camera = m_VCam.Get();
  if (camera == nullptr || low.x > high.x) return;
  const BoardFraming::View view = BoardFraming::Fit(low - glm::vec2(m_Padding), high + glm::vec2(m_Padding),
                                                    BoardFraming::ScreenAspect(GetWorld()), {kTopShare, kBottomShare, 0.0F});
  Engine::Transform& transform = camera->GetObject().GetTransform();
  // Only x and y move; the camera keeps its depth.
  transform.SetLocalPosition({view.m_Center, transform.GetLocalPosition().z});
  camera->SetOrthographicSize(view.m_Size);
}

int Map_ViewState::GetTotalLevel() const {
  int total = 0;
  for (const auto& ref : m_Shown)
    if (const GearTemplate* gear = ref.Get()) total += gear->GetLevel();
  return total;
}

float Map_ViewState::GetTotalIncome() const {
  float total = 0.0F;
  for (const auto& ref : m_Shown)
    if (const GearTemplate* gear = ref.Get()) total += gear->GetBaseIncome();
  return total;
}

float Map_ViewState::GetTotalIncomePerSecond() const {
  const Map* map = m_Map.Get();
  const Starter* starter = map != nullptr ? map->m_Starter.Get() : nullptr;
  // Written as a negated comparison so that NaN is refused too, not just zero and negative
  // lengths.
  if (starter == nullptr || !(starter->m_TurnedPerSecond > 0.0F)) return 0.0F;
  // Income of one revolution over its seconds: 18 at 3.6 seconds gives 5 per second.
  return GetTotalIncome() / starter->m_TurnedPerSecond;
}

// The gears turn with the player's starter: one revolution each per revolution of it.
void Map_ViewState::OnUpdate() {
  const Map* map = m_Map.Get();
  const Starter* starter = map != nullptr ? map->m_Starter.Get() : nullptr;
  if (starter == nullptr || !(starter->m_TurnedPerSecond > 0.0F)) return;
  // The revolution length is in real seconds and already includes the time scale, so scaled delta
  // time would count the scale twice. At 3.6 seconds, a frame of 0.016 turns 1.6 degrees.
  const float degrees = kFullTurn / starter->m_TurnedPerSecond * GetWorld().GetTime().UnscaledDeltaTime();
  if (Engine::SceneObject* wheel = m_StarterWheel.Get()) Spin(*wheel, degrees);
  for (const Placed& placed : m_Placed)
    if (Engine::SceneObject* rotor = placed.m_Rotor.Get()) Spin(*rotor, -degrees * placed.m_Turn);
}

}  // namespace Zarvo::Game
