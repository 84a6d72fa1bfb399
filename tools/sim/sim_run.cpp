/*
 * Plays one headless game with the bot and records it as a CSV timeline and a JSON file of
 * figures. RunOnce opens the outputs, then launches the game with a set-up callback that adds the
 * bot and, after it, the observer as input sources. On each poll the observer reads a snapshot,
 * infers purchases from what changed since the last one and feeds the timeline and the figures,
 * while merges and level ends reach it through the event bus. It asks the world to quit once the
 * time budget is used up. Timeline and figures belong to RunOnce and are only borrowed by the
 * observer.
 */
#include "tools/sim/sim_run.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/incremental_manager.h"
#include "game/data/incremental_property.h"
#include "game/data/player_data.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/scenes/game_launcher.h"
#include "tools/sim/balance_bot.h"
#include "tools/sim/balance_summary.h"
#include "tools/sim/run_figures.h"
#include "tools/sim/timeline.h"

namespace Zarvo::Sim {

namespace {

// Every run starts at the same moment of the same day, so that two runs of a seed read the same
// dates and the same CSV.
constexpr const char* kStartOfPlay = "2026-01-05T12:00:00+00:00";

// Watches the run after the bot has acted each frame: what happened (merges, level ends), the
// timeline rows, the progress bar, and the end of the budget.
class RunObserver final : public Engine::PointerSource {
 public:
  RunObserver(Engine::World& _world, Timeline& _timeline, RunFigures& _figures, double _seconds, bool _progress)
      : m_World(&_world), m_Timeline(&_timeline), m_Figures(&_figures), m_Seconds(_seconds), m_Progress(_progress) {}

  // The listeners capture this, so they must leave a bus that outlives the observer. A bus other
  // than the one subscribed to holds none of them, and the old pointer is only compared, not
  // followed.
  ~RunObserver() override {
    if (auto* bus = Managers::EventManager::Instance(); bus != nullptr && bus == m_Bus) StopListening();
  }

  // Purchases are noted before the timeline samples, so one made in this frame appears in the row
  // written now rather than in the next.
  void Poll(double /*_realTime*/, Engine::GestureInput& /*_input*/) override {
    Listen();
    const double now = m_World->GetTime().GameTime();
    const Snapshot snapshot = ReadSnapshot(*m_World, now);
    NoteWhatWasBought(snapshot);
    m_Figures->Sample(snapshot);
    m_Figures->m_Duels.Watch(*m_World, now);
    // The forced sample writes the closing row even when the current interval is not over.
    if (now >= m_Seconds) {
      m_Timeline->Sample(snapshot, true);
      m_World->RequestQuit();
    } else {
      m_Timeline->Sample(snapshot);
    }
    DrawProgress(now);
  }

 private:
  using Handler = void (RunObserver::*)(const Managers::EventPayload&);
  struct Subscription {
    std::string_view m_Event;
    Handler m_Handler;
  };
  // The position in this table is part of a listener's key, so starting and stopping must walk the
  // same entries in the same order.
  static std::array<Subscription, 3> Subscriptions() {
    return {{{Events::MergeGears, &RunObserver::OnMerge},
             {Events::LevelCompleteStart, &RunObserver::OnWon},
             {Events::LevelFailStart, &RunObserver::OnLost}}};
  }

  // Builds a new listener on each call. Lambdas cannot be compared, so the key that ties a stop to
  // its start is the observer's address plus the index: an observer at 1000 uses 1000, 1001 and
  // 1002.
  Managers::EventListener Listener(std::size_t _index) {
    const Handler handler = Subscriptions()[_index].m_Handler;
    return Managers::EventListener::Of(nullptr, reinterpret_cast<std::uintptr_t>(this) + _index,
                                       [this, handler](const Managers::EventPayload& _payload) { (this->*handler)(_payload); });
  }

  // The bus lives in the game's scenes; a new one after a reboot is listened to afresh.
  void Listen() {
    auto* bus = Managers::EventManager::Instance();
    if (bus == nullptr || bus == m_Bus) return;
    m_Bus = bus;
    for (std::size_t i = 0; i < Subscriptions().size(); ++i)
      Managers::EventManager::StartListening(Subscriptions()[i].m_Event, Listener(i));
  }
  void StopListening() {
    for (std::size_t i = 0; i < Subscriptions().size(); ++i)
      Managers::EventManager::StopListening(Subscriptions()[i].m_Event, Listener(i));
  }

  void OnMerge(const Managers::EventPayload& _payload) {
    // A payload without the gear still counts as a merge, noted with level 0.
    const auto* merged = Managers::GetObject<Game::GearTemplate>(_payload, std::string(Events::Keys::MergedGear));
    m_Timeline->Merged(merged != nullptr ? merged->GetLevel() : 0);
  }
  void OnWon(const Managers::EventPayload& /*_payload*/) {
    m_Timeline->DuelWon();
    m_Figures->LevelCompleted(m_World->GetTime().GameTime());
    m_Figures->m_Duels.Ended(true);
  }
  void OnLost(const Managers::EventPayload& /*_payload*/) {
    m_Timeline->DuelLost();
    m_Figures->m_Duels.Ended(false);
  }

  // A purchase is what the game did with the press: a step that rose, a group that opened.
  void NoteWhatWasBought(const Snapshot& _snapshot) {
    for (const auto& [id, step] : _snapshot.m_Steps) {
      // The first sight of an upgrade only sets its baseline, so steps already in a loaded save
      // are not taken for purchases. A rise from 2 to 4 between two polls counts once.
      auto it = m_Steps.find(id);
      if (it != m_Steps.end() && step > it->second) m_Timeline->Bought(id);
      // Stored after a fall too: when a step drops from 5 to 0, the next rise to 1 is a purchase
      // again.
      m_Steps[id] = step;
    }
    const Game::Grid* grid = Game::MapController::FindActiveGrid();
    if (grid == nullptr) return;
    for (const auto& ref : grid->m_GroupUnLockers) {
      const Game::GroupUnLocker* locker = ref.Get();
      if (locker == nullptr) continue;
      const bool open = locker->m_State == Game::GroupUnLocker::State::Hide;
      // emplace leaves a known group's old state in place for the comparison below. A group first
      // seen open is not counted; one that goes from closed to open is.
      auto [it, added] = m_Groups.emplace(locker->m_Id, open);
      if (!added && open && !it->second) m_Timeline->Bought(locker->m_Id);
      it->second = open;
    }
  }

  void DrawProgress(double _now) {
    if (!m_Progress) return;
    // The cap holds the bar at 100 when the last frame lands past the budget.
    const int percent = static_cast<int>(std::floor(100.0 * std::min(1.0, _now / m_Seconds)));
    if (percent == m_LastPercent) return;
    m_LastPercent = percent;
    constexpr int kWidth = 40;
    // At 45 percent this is 45 * 40 / 100 = 18 marks, and the format pads the other 22 places with
    // blanks. The string of marks must be at least kWidth long.
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\rzarvo-sim [%.*s%*s] %3d%%  %.2f of %.2f h", filled,
                 "########################################", kWidth - filled, "", percent, _now / 3600.0,
                 m_Seconds / 3600.0);
    // Printed once, since a repeated 100 already returned at the comparison with m_LastPercent.
    if (percent == 100) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

  Engine::World* m_World;
  Timeline* m_Timeline;
  RunFigures* m_Figures;
  double m_Seconds;
  bool m_Progress;
  // Starts at -1 so that 0 percent is drawn too.
  int m_LastPercent = -1;
  Managers::EventManager* m_Bus = nullptr;
  std::map<std::string, int> m_Steps;
  std::map<std::string, bool> m_Groups;
};


}  // namespace

int RunOnce(const RunOptions& _options, const char* _executable) {
  // Opened before anything else, so an unwritable path fails without a game being launched or a
  // folder made.
  std::ofstream csv(_options.m_Csv, std::ios::binary | std::ios::trunc);
  if (!csv) {
    std::fprintf(stderr, "zarvo-sim: cannot write %s\n", _options.m_Csv.c_str());
    return 2;
  }
  std::filesystem::path dataDir = _options.m_DataDir;
  const bool temporary = dataDir.empty();
  if (temporary) {
    const auto made = Engine::IO::MakeTemporaryFolder("zarvo-sim-");
    if (!made) {
      std::fprintf(stderr, "zarvo-sim: cannot make a temporary data folder\n");
      return 2;
    }
    dataDir = *made;
  }

  Timeline timeline(csv, _options.m_RowSeconds);
  RunFigures figures;
  Game::LaunchOptions launch;
  launch.m_Headless = true;
  launch.m_DataDir = dataDir;
  launch.m_ContentDir = _options.m_ContentDir;
  launch.m_RemoteConfig = _options.m_RemoteConfig;
  launch.m_Ads = _options.m_Ads;
  launch.m_Seed = _options.m_Seed;
  std::string error;
  launch.m_Now = Engine::WallTime::Parse(kStartOfPlay, error);
  const double seconds = _options.m_Hours * 3600.0;
  // The observer ends the run at the budget after its last row; the launcher's own limit, a frame
  // later, also keeps the headless run unpaced.
  launch.m_Seconds = seconds + 1.0;
  // Captures locals by reference, so it may only be called while RunOnce is still running.
  launch.m_OnSetUp = [&](Engine::World& _world) {
    if (!_options.m_FlushSaves)
      if (Data::PlayerData* save = Data::PlayerData::Instance()) save->SetFileSystem(Engine::IO::FileSystem::NativeUnflushed());
    auto& input = Engine::GestureInput::Of(_world);
    // An unknown policy name falls back to greedy here, while the figures below record the name as
    // it was given.
    input.AddSource(std::make_unique<BalanceBot>(
        _world, BalanceBot::PolicyNamed(_options.m_Policy).value_or(BalanceBot::Policy::Greedy)));
    input.AddSource(std::make_unique<RunObserver>(_world, timeline, figures, seconds, _options.m_Progress));
  };

  // The first error line the game logs fails the run; the log file keeps them all.
  std::string firstError;
  // The callback writes to the local firstError, so it is unsubscribed as soon as the launch
  // returns.
  const auto subscription =
      Engine::Log::Subscribe([&](const std::string& _line, const std::string& /*_stack*/, Engine::Log::Level _level) {
        if (_level >= Engine::Log::Level::Error && firstError.empty()) firstError = _line;
      });
  const int launched = Game::Launch(launch, _executable);
  Engine::Log::Unsubscribe(subscription);
  // Closing flushes the last buffered rows, so the stream test below also catches a write that
  // fails only now.
  csv.close();

  if (launched != 0) return launched;
  if (!csv) {
    std::fprintf(stderr, "zarvo-sim: writing %s failed\n", _options.m_Csv.c_str());
    return 2;
  }
  const std::filesystem::path figuresFile = _options.m_Csv.parent_path() / kFiguresFile;
  if (!WriteJson(figuresFile, figures.ToJson(_options.m_Seed, _options.m_Hours, _options.m_Policy))) {
    std::fprintf(stderr, "zarvo-sim: cannot write %s\n", figuresFile.c_str());
    return 2;
  }
  // Tested after both files are written, so a run with a logged error still leaves its timeline
  // and figures. The data folder stays as well, because the message points to the log in it.
  if (!firstError.empty()) {
    std::fprintf(stderr, "zarvo-sim: the game logged an error: %s (log in %s)\n", firstError.c_str(),
                 dataDir.c_str());
    return 1;
  }
  // Reached only after a good run, and a folder given by the caller is kept. A failed removal does
  // not change the result.
  if (temporary) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  return 0;
}

}  // namespace Zarvo::Sim
