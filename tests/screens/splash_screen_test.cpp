/*
 * Drives the splash screen with the two events of a level load and checks when it covers the view.
 * LevelClearStart brings it up; a second of game time after LevelSetupEnd it goes away. A flag
 * decides whether later loads bring it up again. SplashWorld sets up just an event manager and the
 * splash, so the tests fire the events themselves and step the time.
 */
#include <gtest/gtest.h>

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/ui/level_screens.h"
#include "game/ui/splash_screen.h"
#include "tests/support/test_world.h"

using Zarvo::Managers::EventManager;
using Zarvo::UI::SplashScreen;

namespace {

// The splash screen alone, built as the interface scene builds it, hearing level-loop events.
struct SplashWorld {
  Zarvo::Testing::TestWorld tw;
  SplashScreen* splash = nullptr;

  explicit SplashWorld(bool _everyLoad) {
    tw.Create("EventManager").AddComponent<EventManager>();
    // The flag is set while the batch is still open, so the splash has it before the first frame
    // runs. The event manager is created earlier still, so it is there for the splash to listen
    // to.
    tw.World().BeginSpawnBatch();
    splash = &Zarvo::UI::LevelScreens::BuildSplash(tw.Create("Canvas"));
    splash->m_ShowEveryLoad = _everyLoad;
    tw.World().EndSpawnBatch();
    tw.StepFrame();
  }
  // Asks for both the state and the content root, so a splash marked Shown whose content is
  // switched off does not pass as visible.
  bool Visible() const {
    return splash->m_State == SplashScreen::State::Shown && splash->GetContentRoot()->IsActiveSelf();
  }
  // A level load as the loop announces it: the old level cleared, then the new one set up.
  static void Clear() { EventManager::TriggerEvent(Zarvo::Events::LevelClearStart, nullptr); }
  static void SetUpDone() { EventManager::TriggerEvent(Zarvo::Events::LevelSetupEnd, nullptr); }
};

TEST(SplashScreen, CoversOnlyTheFirstLoadUnlessAskedForEveryOneAndHidesASecondAfterEachSetUp) {
  for (const bool everyLoad : {false, true}) {
    SCOPED_TRACE(everyLoad ? "every load" : "first load only");
    SplashWorld w(everyLoad);
    EXPECT_FALSE(w.Visible()) << "hidden from the start";
    for (int load = 1; load <= 3; ++load) {
      SCOPED_TRACE(load);
      w.Clear();
      const bool covered = everyLoad || load == 1;
      EXPECT_EQ(w.Visible(), covered);
      // With the flag off the count stays at 1 through loads 2 and 3; with it on it equals the
      // load number.
      EXPECT_EQ(w.splash->GetShowCount(), everyLoad ? load : 1);
      w.SetUpDone();
      w.tw.StepSeconds(0.9);
      EXPECT_EQ(w.Visible(), covered) << "still covering 0.9 s after the set-up";
      // 0.9 + 0.15 = 1.05 s since the set-up, so the two checks close in on the one-second wait
      // from both sides.
      w.tw.StepSeconds(0.15);
      EXPECT_FALSE(w.Visible()) << "hidden a second after the set-up";
    }
  }
}

TEST(SplashScreen, ItsSecondIsGameTime) {
  SplashWorld w(false);
  w.Clear();
  w.SetUpDone();
  w.tw.Time().SetTimeScale(2.0F);
  // 0.55 real seconds at scale 2 are 1.1 game seconds, past the one-second wait; counted in real
  // time the splash would still be up.
  w.tw.StepRealSeconds(0.55);
  EXPECT_FALSE(w.Visible()) << "a doubled time scale halves the wait";
}

}  // namespace
