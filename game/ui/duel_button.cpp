/*
 * Keeps the duel button's look in step with the gears on the active board. On each update during
 * play it compares the grid's highest unlocked gear level with the level that opens the duel, then
 * writes text, looks and clickability only where they differ. The two speed boost events switch
 * the container instead, so a boost hides the button without touching its lock state. Those events
 * are heard only while the component is enabled.
 */
#include "game/ui/duel_button.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/data/gear_pack_list.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::UI {

namespace {
constexpr int kUnlocked = 1;

// Without a map or grid the level counts as 0, so the button stays locked for any unlock level
// above 0.
int HighestGearLevel(const Game::Map* _map) {
  const Game::Grid* grid = _map != nullptr ? _map->m_Grid.Get() : nullptr;
  return grid != nullptr ? grid->GetLastUnlockGearLevel() : 0;
}
}  // namespace

int DuelButton::UnlockLevel(const Game::Map* _map) {
  const int given = Game::BoardContext::Parameters().m_DuelBtnMinUnlockIndex;
  const int top = _map != nullptr && _map->m_GearPackList ? _map->m_GearPackList->Count() : 0;
  // A missing or empty pack gives a top of 0 and leaves the remote value as it is. With a pack
  // topping out at 8, a remote 5 is used directly, while 12 falls through to the capped default.
  if (top <= 0 || given <= top) return given;
  // No board of this pack can hold a gear above its top level: the button would never open.
  const int used = std::min(Data::Remote::Parameters{}.m_DuelBtnMinUnlockIndex, top);
  // This runs on every update, so the last warned value is remembered to keep the log from
  // filling. The starting 0 hides no warning, because a remote 0 is never above the top and has
  // already returned.
  if (m_WarnedUnlockLevel != given) {
    m_WarnedUnlockLevel = given;
    Core::Logger::LogWarning("RemoteVariables", "Parameters.m_DuelBtnMinUnlockIndex: " + std::to_string(given) +
                                                    " is above " + std::to_string(top) +
                                                    ", the top gear level of this board's pack (no level could "
                                                    "end); using " + std::to_string(used));
  }
  return used;
}

DuelButton::DuelButton() {
  m_Events.Add(Events::BoostActive_Speed, this, &DuelButton::OnBoostActiveSpeed);
  m_Events.Add(Events::BoostDeActive_Speed, this, &DuelButton::OnBoostDeActiveSpeed);
}

void DuelButton::OnEnable() { m_Events.StartListening(); }

void DuelButton::OnDisable() { m_Events.StopListening(); }

void DuelButton::OnUpdate() {
  if (!Game::BoardContext::IsPlaying()) return;
  const Game::Map* map = Game::MapController::FindActiveMap();
  const int unlockLevel = UnlockLevel(map);
  if (Engine::UI::Text* text = m_LevelText.Get()) {
    std::string label = "LEVEL " + std::to_string(unlockLevel);
    if (text->GetText() != label) text->SetText(std::move(label));
  }
  SetState(HighestGearLevel(map) >= unlockLevel ? kUnlocked : 0);
}

void DuelButton::SetState(int _state) {
  const bool unlocked = _state == kUnlocked;
  // An active state equal to unlocked means the locked look is the wrong way round, so SetActive
  // is called only on a real change.
  if (Engine::SceneObject* locked = m_States[0].Get(); locked != nullptr && locked->IsActiveSelf() == unlocked)
    locked->SetActive(!unlocked);
  if (Engine::SceneObject* open = m_States[1].Get(); open != nullptr && open->IsActiveSelf() != unlocked)
    open->SetActive(unlocked);
  if (CoreButton* button = m_Button.Get(); button != nullptr && button->IsInteractable() != unlocked)
    button->SetInteractable(unlocked);
}

void DuelButton::OnBoostActiveSpeed(const Managers::EventPayload& /*_payload*/) {
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(false);
}

void DuelButton::OnBoostDeActiveSpeed(const Managers::EventPayload& /*_payload*/) {
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(true);
}

}  // namespace Zarvo::UI
