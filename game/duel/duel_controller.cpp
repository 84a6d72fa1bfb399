/*
 * Runs the duel from its start to its reward. DuelStart builds both armies, from the gears on the
 * board and from a level total kept in the save, and starts a countdown whose end sets them
 * fighting. OnUpdate then times the match and looks for an empty army; Win and Fail meet in End,
 * which closes the match through DuelEnd and writes coins, ladder progress and result to the save.
 * After a loss DuelReturn can resume the same match. m_inMatch gates the start and the update,
 * m_LossPending the return.
 */
#include "game/duel/duel_controller.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/core/next_index.h"
#include "game/core/scene_refs.h"
#include "game/data/player_data.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_parameters.h"
#include "game/duel/duel_player_ai.h"
#include "game/duel/duel_player_you.h"
#include "game/duel/duel_rules.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Game {

namespace {

constexpr const char* kLogTag = "Duel";
constexpr float kCountPulseScale = 1.6F;
constexpr float kCountPulseSeconds = 0.35F;

int LevelNumber() { return Core::NextIndex(Managers::GameManager::SavedLevelIndex()); }

// The largest total level the board could ever hold: every slot with the pack's last gear.
int LargestBoardTotal(const Map& _map) {
  const Grid* grid = _map.m_Grid.Get();
  // Counted in 64 bits, so that the product cannot overflow before it is clamped to int. A map
  // without a grid gives 0.
  const std::int64_t slots =
      grid != nullptr ? static_cast<std::int64_t>(grid->m_Slots.size() + grid->m_MergeSlots.size()) : 0;
  const std::int64_t total = slots * GearPacks::Count(_map.m_GearPackList.get());
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void Raise(std::string_view _event) { Managers::EventManager::TriggerEvent(_event, Managers::EventPayload{}); }

}  // namespace

int DuelController::CurrentOpponentIndex() const {
  const Data::PlayerData* save = BoardContext::Save();
  std::vector<int> difficulties;
  difficulties.reserve(m_DuelAIDatas.size());
  // An empty entry keeps its place with difficulty 0, so that the index found here also fits
  // m_DuelAIDatas.
  for (const auto& opponent : m_DuelAIDatas)
    difficulties.push_back(opponent ? static_cast<int>(opponent->m_Difficulty) : 0);
  return DuelRules::OpponentIndex(save != nullptr ? save->m_Data.m_CurrentAIIndex : 0, difficulties);
}

int DuelController::OpponentPercent(const Data::DuelAIData* _opponent) {
  constexpr int kEvenMatch = 100;
  if (_opponent == nullptr) return kEvenMatch;
  if (const auto entry = _opponent->GetData()) return entry->m_Percent;
  const auto difficulty = static_cast<int>(_opponent->m_Difficulty);
  // One bit per difficulty remembers who was warned about: difficulty 3 uses the value 8. The
  // range check keeps the shift within the 32 bits.
  const std::uint32_t bit = difficulty >= 0 && difficulty < 32 ? 1U << static_cast<unsigned>(difficulty) : 0U;
  if ((m_WarnedDifficulties & bit) == 0) {
    m_WarnedDifficulties |= bit;
    Core::Logger::LogWarning(kLogTag, "No remote DuelAI entry for difficulty " + std::to_string(difficulty) +
                                          "; the opponent plays at 100 percent");
  }
  return kEvenMatch;
}

void DuelController::DuelStart() {
  if (m_inMatch) return;
  // Set before anything is built, so that a second call during the match returns at once and
  // neither counts an entry nor replaces the armies.
  m_inMatch = true;
  m_LossPending = false;
  m_Timer = 0.0F;
  Data::PlayerData* save = BoardContext::Save();
  int entries = 0;
  if (save != nullptr) {
    int& count = save->m_Data.m_DuelStartCount;
    if (count < std::numeric_limits<int>::max()) ++count;
    entries = count;
  }
  StartCountdown();
  Map* map = MapController::FindActiveMap();
  if (map == nullptr) Core::Logger::LogError(kLogTag, "No active gear board: both armies are empty");
  BuildPlayerArmy(map);
  BuildOpponentArmy(map);
  // Has to follow BuildPlayerArmy, whose shapes it reads. The sum is stored here and End pays from
  // it, so shapes lost during the match do not lower the reward.
  CalculateTotalIncomes();
  Managers::LevelManager::SelectCamera(m_VCam.Get(), 0.0F);
  Core::Play(m_DuelStartFeedbacks);
  Raise(Events::DuelStart);
  Data::PublisherService::Event("duel_start", LevelNumber(),
                                Data::PublisherService::Params::New().Set("entries_count", entries));
}

// Takes one level per gear still alive on the grid, so the army mirrors the board at the time of
// the call. DuelReturn uses it too, which gives a revived player the whole army back. Without a
// map the list is empty.
void DuelController::BuildPlayerArmy(Map* _map) {
  DuelPlayer_You* you = m_DuelPlayer_You.Get();
  if (you == nullptr) return;
  std::vector<int> levels;
  if (const Grid* grid = _map != nullptr ? _map->m_Grid.Get() : nullptr)
    for (const auto& ref : grid->m_Gears)
      if (const Gear* gear = ref.Get()) levels.push_back(gear->m_Level);
  you->Customzie(levels, _map != nullptr ? _map->m_GearPackList : nullptr);
  if (const Data::PlayerData* save = BoardContext::Save())
    if (Engine::WorldText* name = you->m_NameText.Get()) name->SetText(save->m_Data.m_YouName);
}

void DuelController::BuildOpponentArmy(Map* _map) {
  DuelPlayer_AI* ai = m_DuelPlayer_AI.Get();
  Data::PlayerData* save = BoardContext::Save();
  if (ai == nullptr || save == nullptr) return;
  const int index = CurrentOpponentIndex();
  std::shared_ptr<Data::DuelAIData> opponent = index >= 0 ? m_DuelAIDatas[static_cast<std::size_t>(index)] : nullptr;
  // A reference into the save: a new draw is stored by the assignment itself, and a later duel
  // meets the same total until a win resets it to -1.
  int& target = save->m_Data.m_CurrentAILevel;
  // -1 is "not drawn yet"; any other negative value of a damaged save is read the same way, not
  // as an empty army that would hand the player a win.
  if (target >= 0 && _map != nullptr) {
    // A level no draw against this board could give (an edited save) would field an army that
    // wins every match: it is drawn again.
    const int most = DuelRules::OpponentTarget(LargestBoardTotal(*_map), OpponentPercent(opponent.get()));
    if (target > most) {
      Core::Logger::LogWarning(kLogTag, "The saved opponent level m_CurrentAILevel " + std::to_string(target) +
                                            " is beyond the " + std::to_string(most) +
                                            " this board can meet; drawn again");
      target = -1;
    }
  }
  if (target < 0) {
    const int total = _map != nullptr ? _map->GetTotalGearLevels() : 0;
    const auto entry = opponent != nullptr ? opponent->GetData() : std::nullopt;
    // With a board total of 40, 110 percent and 2 extra levels the target is 40 * 110 / 100 + 2 =
    // 46. Without a remote entry it is the board's total.
    target = DuelRules::OpponentTarget(total, OpponentPercent(opponent.get()), entry ? entry->m_ExtraLevels : 0);
  }
  std::vector<int> levels;
  // One pick ends once every gear of the pack fits, short of a target above the pack's total; the
  // content may have the army made up to its target by picking again for what is left.
  const bool repeat = BoardContext::Parameters().m_DuelArmyRepeatsPack;
  // Each pass picks gears for what is still missing: if a target of 100 gets a first pick worth
  // 55, the second is asked for 45. The shape limit is tested here and inside the pick, since one
  // pick may cross it.
  for (int left = target; _map != nullptr && left > 0 && levels.size() < kMaxArmyShapes;) {
    int picked = 0;
    for (const GearTemplate* gear : _map->GetGearListForTotalLevel(left)) {
      if (levels.size() == kMaxArmyShapes) break;
      levels.push_back(gear->GetLevel());
      picked += gear->GetLevel();
    }
    // An empty pick would leave the remainder unchanged and the loop would not end, so it stops
    // here even when repeating is on.
    if (!repeat || picked <= 0) break;
    left -= picked;
  }
  ai->Customzie(levels, _map != nullptr ? _map->m_GearPackList : nullptr, std::move(opponent));
}

void DuelController::CalculateTotalIncomes() {
  const DuelPlayer_You* you = m_DuelPlayer_You.Get();
  m_TotalIncomeYou = you != nullptr ? you->GetTotalIncome() : 0.0F;
}

void DuelController::StartCountdown() {
  // The old countdown is stopped first, so that two cannot run side by side and activate the
  // armies twice.
  StopRoutine(m_Countdown);
  m_Countdown = StartRoutine(IE_Counter());
}

// Shows four steps of one second each, then hides the canvas, places the walls and only then
// activates both sides. DuelEnd stops this routine, so a match ended early does not activate them
// afterwards.
Engine::Routine DuelController::IE_Counter() {
  static constexpr std::array<const char*, kCountdownSteps> kSteps = {"3", "2", "1", "Go!"};
  if (Engine::SceneObject* canvas = m_Canvas.Get()) canvas->SetActive(true);
  for (const char* step : kSteps) {
    if (Engine::WorldText* text = m_CounterText.Get()) {
      text->SetText(step);
      Engine::SceneObject& object = text->GetObject();
      // Each step jumps to 1.6 times its size and shrinks back in 0.35 seconds, well within the
      // second it is shown.
      object.GetTransform().SetLocalScale(glm::vec3(kCountPulseScale));
      Engine::TweenService::Of(GetWorld())
          .Scale(object, glm::vec3(1.0F), kCountPulseSeconds)
          .SetEase(Engine::Easing::Type::OutBack)
          .SetLink(*this);
    }
    co_await Engine::WaitSeconds{kCountdownStepSeconds};
  }
  if (Engine::SceneObject* canvas = m_Canvas.Get()) canvas->SetActive(false);
  SyncBorder();
  if (DuelPlayer_You* you = m_DuelPlayer_You.Get()) you->Active();
  if (DuelPlayer_AI* ai = m_DuelPlayer_AI.Get()) ai->Active();
}

void DuelController::SyncBorder() {
  const auto* cameras = GetWorld().GetService<Engine::CameraSystem>();
  const Engine::Camera* camera = cameras != nullptr ? cameras->GetWorldCamera() : nullptr;
  if (camera == nullptr) return;
  const glm::vec3 centre = camera->GetTransform().GetPosition();
  const glm::vec2 screen = cameras->GetScreenSize();
  const glm::vec3 corner = camera->ScreenToWorldPoint({screen.x, screen.y, centre.z});
  // Measured from the camera's centre, so the arena need not sit at the origin.
  const float x = corner.x - centre.x;
  const float y = corner.y - centre.y;
  // The order must match m_Walls: left, right, top, bottom. With the centre at (2, 5) and the
  // corner at (7, 14) the half sizes are 5 and 9, so the walls stand at x -3 and 7 and at y 14 and
  // -4.
  const std::array<glm::vec3, 4> places = {
      glm::vec3(centre.x - x, centre.y, 0.0F), glm::vec3(centre.x + x, centre.y, 0.0F),
      glm::vec3(centre.x, centre.y + y, 0.0F), glm::vec3(centre.x, centre.y - y, 0.0F)};
  for (std::size_t i = 0; i < m_Walls.size(); ++i)
    if (Engine::SceneObject* wall = m_Walls[i].Get()) wall->GetTransform().SetPosition(places[i]);
}

void DuelController::OnUpdate() {
  if (!m_inMatch) return;
  // Unscaled time, so a change of the game's time scale does not alter the reward.
  m_Timer += GetWorld().GetTime().UnscaledDeltaTime();
  const DuelPlayer_AI* ai = m_DuelPlayer_AI.Get();
  const DuelPlayer_You* you = m_DuelPlayer_You.Get();
  // The opponent is tested first: if both armies are gone in the same frame, the player wins. A
  // missing side counts as an empty army.
  if (ai == nullptr || ai->m_DuelShapes.empty()) {
    Win();
  } else if (you == nullptr || you->m_DuelShapes.empty()) {
    Fail();
  }
}

bool DuelController::DuelEnd() {
  if (!Managers::LevelManager::InDuel()) return false;
  // Cleared first, so that OnUpdate stops the clock and cannot report a second result.
  m_inMatch = false;
  StopRoutine(m_Countdown);
  if (Engine::SceneObject* canvas = m_Canvas.Get()) canvas->SetActive(false);
  if (DuelPlayer_You* you = m_DuelPlayer_You.Get()) you->DeActive();
  if (DuelPlayer_AI* ai = m_DuelPlayer_AI.Get()) ai->DeActive();
  Core::Play(m_DuelEndFeedbacks);
  Raise(Events::DuelEnd);
  return true;
}

void DuelController::Win() { End(true); }

void DuelController::Fail() { End(false); }

void DuelController::End(bool _won) {
  // A match that cannot end (the board is not in the duel) has no result either.
  if (!DuelEnd()) return;
  Data::PlayerData* save = BoardContext::Save();
  const Data::Remote::Parameters& parameters = BoardContext::Parameters();
  if (save != nullptr) {
    if (_won) {
      // Past the ladder's end the index stays just past it: the hardest opponent is met again.
      const int count = static_cast<int>(m_DuelAIDatas.size());
      const int index = std::max(save->m_Data.m_CurrentAIIndex, 0);
      // With five opponents, index 4 becomes 5 and then stays 5, which OpponentIndex maps to the
      // hardest. A negative saved index counts as 0 and becomes 1.
      save->m_Data.m_CurrentAIIndex = index < count ? index + 1 : count;
      // Makes the next BuildOpponentArmy draw a new total from the board as it is then; a loss
      // keeps the old one.
      save->m_Data.m_CurrentAILevel = -1;
    }
    const float multiplier = _won ? parameters.m_DuelWinIncomeMultiplier : parameters.m_DuelFailIncomeMultiplier;
    const std::int64_t reward = DuelRules::Reward(m_Timer, multiplier, m_TotalIncomeYou);
    // The coins are replaced, not added to. 30 seconds, a multiplier of 2 and an income of 50 give
    // 30 * 2 * 5 = 300. A second result after a revive overwrites the first.
    save->m_Data.m_InGameCurrencies.m_Coin.m_Value = reward;
    save->SetLevelResult(_won ? Data::Local::GameData::LevelResult::Completed : Data::Local::GameData::LevelResult::Failed);
    char line[128];
    std::snprintf(line, sizeof(line), "%s after %.1f s; the level's coins are %lld", _won ? "Won" : "Lost",
                  static_cast<double>(m_Timer), static_cast<long long>(reward));
    Core::Logger::Log(kLogTag, line);
  }
  // Only a loss opens the way for DuelReturn; a win closes it.
  m_LossPending = !_won;
  if (Managers::GameManager* game = Managers::GameManager::Instance())
    game->m_State = _won ? Managers::GameManager::State::Completed : Managers::GameManager::State::Failed;
  Data::PublisherService::Event(_won ? "duel_win" : "duel_fail", LevelNumber());
}

// Rebuilds only the player's army. The opponent's army, m_Timer and the stored income carry over,
// so the final reward counts the time before the loss as well. Clearing m_LossPending allows one
// return per loss.
void DuelController::DuelReturn() {
  if (!m_LossPending || !Managers::LevelManager::InDuel()) return;
  m_LossPending = false;
  m_inMatch = true;
  BuildPlayerArmy(MapController::FindActiveMap());
  StartCountdown();
  Raise(Events::DuelReturn);
}

}  // namespace Zarvo::Game
