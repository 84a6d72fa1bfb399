/*
 * Pins down how the event bus registers, calls and drops listeners. Most tests share a world
 * holding a bus and a recorder that counts calls and keeps the last payload. Registrations go
 * through static functions that find the bus themselves, so the tests without the fixture can
 * cover a world with no bus and one where the recorder is created before it. The rest cover
 * duplicates, unknown listeners, payloads, destroyed targets and changes made in the middle of a
 * dispatch.
 */
#include <gtest/gtest.h>

#include "game/core/event_manager.h"
#include "tests/support/test_world.h"

using Zarvo::Managers::EventListener;
using Zarvo::Managers::EventManager;
using Zarvo::Managers::EventPayload;
using Zarvo::Testing::TestWorld;

namespace {

class Recorder : public Engine::Component {
 public:
  int m_Calls = 0;
  EventPayload m_Last;
  void OnEvent(const EventPayload& _payload) {
    ++m_Calls;
    m_Last = _payload;
  }
  // Builds a new listener on each call. Removal still works because listeners match by target and
  // handler, not by being the same object.
  EventListener Listener() { return EventListener::Of(this, &Recorder::OnEvent); }
};

// A bus in the scene plus one recorder.
struct BusFixture : ::testing::Test {
  // Declared first because the bus and the recorder are created in this world by their
  // initialisers.
  TestWorld tw;
  EventManager& bus = tw.Create("EventManager").AddComponent<EventManager>();
  Recorder& rec = tw.Create("Recorder").AddComponent<Recorder>();
};

}  // namespace

TEST_F(BusFixture, SameHandlerTwiceIsCalledTwiceAndRemovedOncePerStop) {
  EventManager::StartListening("MergeGears", rec.Listener());
  EventManager::StartListening("MergeGears", rec.Listener());
  EventManager::TriggerEvent("MergeGears", nullptr);
  EXPECT_EQ(rec.m_Calls, 2);
  // One stop removes one of the two registrations, so the next trigger adds a single call and the
  // count goes from 2 to 3.
  EventManager::StopListening("MergeGears", rec.Listener());
  EventManager::TriggerEvent("MergeGears", nullptr);
  EXPECT_EQ(rec.m_Calls, 3);
  EventManager::StopListening("MergeGears", rec.Listener());
  EventManager::TriggerEvent("MergeGears", nullptr);
  EXPECT_EQ(rec.m_Calls, 3);
  EXPECT_TRUE(bus.HasEntry("MergeGears"));  // an emptied name stays in the map
  EXPECT_EQ(bus.ListenerCount("MergeGears"), 0U);
}

TEST_F(BusFixture, StoppingWhatWasNeverRegisteredChangesNothing) {
  EventManager::StopListening("Never", rec.Listener());
  EXPECT_FALSE(bus.HasEntry("Never"));
  auto& other = tw.Create("Other").AddComponent<Recorder>();
  EventManager::StartListening("PlayStart", rec.Listener());
  // The entry must survive: a match needs the same target as well as the same method.
  EventManager::StopListening("PlayStart", other.Listener());  // same handler, other target
  EventManager::TriggerEvent("PlayStart", nullptr);
  EXPECT_EQ(rec.m_Calls, 1);
  EventManager::TriggerEvent("NobodyListens", nullptr);
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 0);
}

TEST_F(BusFixture, PayloadReachesListenersUnchangedNullIncluded) {
  EventManager::StartListening("PlayStart", rec.Listener());
  auto payload = Zarvo::Managers::MakePayload({{"levelindex", std::int32_t{4}}});
  EventManager::TriggerEvent("PlayStart", payload);
  EXPECT_EQ(rec.m_Last, payload);
  EXPECT_EQ(Zarvo::Managers::GetInt(rec.m_Last, "levelindex"), 4);
  EventManager::TriggerEvent("PlayStart", nullptr);
  EXPECT_EQ(rec.m_Last, nullptr);
}

TEST_F(BusFixture, ChangesDuringADispatchTakeEffectFromTheNextOne) {
  auto& late = tw.Create("Late").AddComponent<Recorder>();
  int adderCalls = 0;
  // Registers `late` and removes itself during the dispatch; removes `rec` before it is reached.
  EventListener adder = EventListener::Of(nullptr, 1, [&](const EventPayload&) {
    ++adderCalls;
    EventManager::StartListening("Tick", late.Listener());
    // Null target and id 1 are enough to match the adder; the callback takes no part in the
    // comparison, so it can be null here.
    EventManager::StopListening("Tick", EventListener::Of(nullptr, 1, nullptr));
    EventManager::StopListening("Tick", rec.Listener());
  });
  EventManager::StartListening("Tick", adder);
  EventManager::StartListening("Tick", rec.Listener());
  // The dispatch works through the listeners registered when it began, the adder and the recorder.
  // The one added on the way waits for the next trigger, when it is the only one left.
  EventManager::TriggerEvent("Tick", nullptr);
  EXPECT_EQ(adderCalls, 1);
  EXPECT_EQ(late.m_Calls, 0);
  EXPECT_EQ(rec.m_Calls, 1);  // removed during the dispatch but not yet reached: still called
  EventManager::TriggerEvent("Tick", nullptr);
  EXPECT_EQ(adderCalls, 1);
  EXPECT_EQ(late.m_Calls, 1);
  EXPECT_EQ(rec.m_Calls, 1);
}

TEST_F(BusFixture, ADestroyedListenerIsNeverCalled) {
  EventManager::StartListening("PlayEnd", rec.Listener());
  rec.DestroyObject();
  // Lets the destruction take effect before the trigger, while the registration has not been
  // stopped by hand.
  tw.StepFrame();
  EventManager::TriggerEvent("PlayEnd", nullptr);  // would call into a freed object
  SUCCEED();
}

TEST(EventManagerAbsent, StopToleratesAMissingBusAndTheOthersSayWhy) {
  TestWorld tw;
  auto& rec = tw.Create("Recorder").AddComponent<Recorder>();
  EventManager::StopListening("PlayStart", rec.Listener());
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 0);
  EventManager::StartListening("PlayStart", rec.Listener());
  EventManager::TriggerEvent("PlayStart", nullptr);
  EXPECT_EQ(rec.m_Calls, 0);
  // One error from the start and one from the trigger; the stop before them logged none.
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 2);
}

TEST(EventManagerAbsent, ListenersMayRegisterBeforeTheBusIsCreated) {
  TestWorld tw;
  tw.World().BeginSpawnBatch();
  // Created ahead of the bus within the same spawn batch, so the order of creation inside a batch
  // must not matter.
  auto& rec = tw.Create("Recorder").AddComponent<Recorder>();
  auto& busObject = tw.Create("EventManager");
  busObject.AddComponent<EventManager>();
  tw.World().EndSpawnBatch();
  EventManager::StartListening("PlayStart", rec.Listener());
  EventManager::TriggerEvent("PlayStart", nullptr);
  EXPECT_EQ(rec.m_Calls, 1);
}
