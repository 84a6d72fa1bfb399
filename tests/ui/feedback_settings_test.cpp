/*
 * Checks the game's sound, haptic and spawn feedback steps against the player's settings and their
 * pool limits. Each test puts one step on a sequence of its own, configures it, calls
 * Initialization where pools or sources must exist first, and then plays. Outcomes are read from
 * the services the steps feed: the haptics history, the audio play count and the spawn event. The
 * settings live in the shared player data, so the fixture switches sound and haptics on before
 * each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/haptics/haptics.h"
#include "game/data/player_data.h"
#include "game/effects/zarvo_feedback_haptics.h"
#include "game/effects/zarvo_feedback_instantiate_object.h"
#include "game/effects/zarvo_feedback_sound.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Feedbacks::ZarvoFeedbackHaptics;
using Zarvo::Feedbacks::ZarvoFeedbackInstantiateObject;
using Zarvo::Feedbacks::ZarvoFeedbackSound;
using Impulse = Engine::Haptics::Impulse;
using Method = ZarvoFeedbackSound::PlayMethods;

// The sound, haptic and spawn steps on sequences of their own, with the player's settings at hand.
struct FeedbackSettingsTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  // Points into the player data instance and is not owned here; it is set in SetUp.
  Zarvo::Data::Local::SettingsData* settings = nullptr;

  void SetUp() override {
    Zarvo::Game::RegisterGameAssetTypes();
    settings = &Zarvo::Data::PlayerData::Instance()->m_Data.m_Settings;
    settings->m_IsSoundOn = true;
    settings->m_IsHapticOn = true;
  }
  // Makes a new object for each call, so steps from different calls do not share a sequence. The
  // returned pointers refer to components that belong to the world.
  template <class Step>
  std::pair<Engine::FeedbackSequence*, Step*> Sequence(const std::string& _name) {
    auto& sequence = tw.Create(_name).AddComponent<Engine::FeedbackSequence>();
    auto& step = sequence.AddStep<Step>();
    return {&sequence, &step};
  }
  std::shared_ptr<Engine::AudioClip> Clip(const std::string& _name) {
    return Engine::SoundBank::Of(tw.World()).Get(_name);
  }
  // A running total, so tests compare it with a value taken beforehand.
  std::uint64_t Plays() { return Engine::AudioService::Of(tw.World()).PlayCount(); }
};

TEST_F(FeedbackSettingsTest, TheHapticStepPlaysItsImpulseOnlyWhileHapticsAreOn) {
  // The last entry is a number outside the named types and must fall back to Selection.
  const std::map<ZarvoFeedbackHaptics::HapticTypes, Impulse> kinds = {
      {ZarvoFeedbackHaptics::HapticTypes::Warning, Impulse::Warning},
      {ZarvoFeedbackHaptics::HapticTypes::Success, Impulse::Success},
      {ZarvoFeedbackHaptics::HapticTypes::Fail, Impulse::Failure},
      {ZarvoFeedbackHaptics::HapticTypes::Light, Impulse::Light},
      {ZarvoFeedbackHaptics::HapticTypes::Medium, Impulse::Medium},
      {ZarvoFeedbackHaptics::HapticTypes::Heavy, Impulse::Heavy},
      {ZarvoFeedbackHaptics::HapticTypes::Selection, Impulse::Selection},
      {static_cast<ZarvoFeedbackHaptics::HapticTypes>(42), Impulse::Selection}};
  auto [sequence, step] = Sequence<ZarvoFeedbackHaptics>("Haptic");
  Engine::Haptics& haptics = Engine::Haptics::Of(tw.World());
  for (const auto& [type, impulse] : kinds) {
    step->HapticType = type;
    sequence->Play();
    // Stops the test here, because calling back() on an empty history is undefined.
    ASSERT_FALSE(haptics.GetHistory().empty());
    EXPECT_EQ(haptics.GetHistory().back(), impulse) << static_cast<int>(type);
  }
  EXPECT_TRUE(tw.Log().Contains("[Haptics] Failure"));

  // Emptied first, so that anything found at the end must come from the two plays below.
  haptics.ClearHistory();
  settings->m_IsHapticOn = false;
  sequence->Play();
  // Haptics go on again so that the second play is held back by the inactive step alone.
  settings->m_IsHapticOn = true;
  step->m_Active = false;
  sequence->Play();
  EXPECT_TRUE(haptics.GetHistory().empty());
}

TEST_F(FeedbackSettingsTest, WithSoundOffNoSoundStepPlaysOrStopsWhateverItsMethod) {
  for (Method method : {Method::Event, Method::Cached, Method::OnDemand, Method::Pool}) {
    SCOPED_TRACE(static_cast<int>(method));
    settings->m_IsSoundOn = true;
    auto [sequence, step] = Sequence<ZarvoFeedbackSound>("Sound");
    step->Sfx = Clip("merge");
    step->PlayMethod = method;
    // The step is configured before this call, since the clip and method it prepares for must be
    // known by then.
    sequence->Initialization();
    const std::uint64_t before = Plays();
    sequence->Play();
    EXPECT_EQ(Plays(), before + 1);
    // Kept from the play with sound on, so the later stops can be judged on a source that was
    // really playing.
    Engine::AudioSource* source = step->GetLastSource();
    EXPECT_EQ(source == nullptr, method == Method::Event) << "only the event method plays without a source";

    settings->m_IsSoundOn = false;
    sequence->Play();
    // The count stays where the first play left it: with sound off nothing new starts.
    EXPECT_EQ(Plays(), before + 1);
    sequence->Stop();
    if (source != nullptr) {
      EXPECT_TRUE(source->IsPlaying()) << "a stop with sound off does nothing";
    }
    settings->m_IsSoundOn = true;
    // The same stop works once sound is on again, which shows that the setting blocked the earlier
    // one.
    sequence->Stop();
    if (source != nullptr) {
      EXPECT_FALSE(source->IsPlaying());
    }
  }
}

TEST_F(FeedbackSettingsTest, ABusySoundPoolDropsTheSound) {
  auto [sequence, step] = Sequence<ZarvoFeedbackSound>("Pooled");
  step->Sfx = Clip("success");
  step->PlayMethod = Method::Pool;
  step->PoolSize = 2;
  sequence->Initialization();
  const std::uint64_t before = Plays();
  // No frame passes between the plays, so both pooled sources are still busy at the third, which
  // is dropped without cutting off an earlier sound.
  for (int i = 0; i < 3; ++i) sequence->Play();
  EXPECT_EQ(Plays(), before + 2);
  // The pooled sources sit on child objects of the sequence's object.
  EXPECT_NE(sequence->GetObject().FindChild("PooledAudioSource1"), nullptr);
}

TEST_F(FeedbackSettingsTest, RandomClipsArePickedEvenlyAndTheLongestIsTheDuration) {
  // A fixed seed makes the picks repeat from run to run, so the counts below do not vary by
  // chance.
  Engine::Random::Seed(7);
  auto [sequence, step] = Sequence<ZarvoFeedbackSound>("Random");
  step->RandomSfx = {Clip("click"), Clip("coin"), Clip("fail")};
  float longest = 0.0F;
  for (const auto& clip : step->RandomSfx) longest = std::max(longest, clip->GetLength());
  // The clip is not known until the play, so the duration has to cover the longest candidate.
  EXPECT_EQ(step->GetDuration(), longest);
  std::map<std::string, int> picked;
  for (int i = 0; i < 300; ++i) {
    sequence->Play();
    // Read straight after each play, before another clip can replace the name; a new map entry
    // counts from 0.
    ++picked[Engine::AudioService::Of(tw.World()).LastClipName()];
  }
  ASSERT_EQ(picked.size(), 3U);
  // An even pick gives about 100 of the 300 plays to each clip; 70 leaves room for random spread.
  for (const auto& [name, count] : picked) EXPECT_GT(count, 70) << name;
}

TEST_F(FeedbackSettingsTest, ASpawnPoolWithoutANameIsTheFeedbackObjectPoolAndRunsOut) {
  auto [sequence, step] = Sequence<ZarvoFeedbackInstantiateObject>("Spawner");
  // The builder does nothing, so the spawned objects are bare and the test depends on the pool
  // alone.
  step->ObjectToInstantiate = std::make_shared<Engine::Template>("Spark", [](Engine::SceneObject&) {});
  step->VfxCreateObjectPool = true;
  step->VfxObjectPoolSize = 2;
  step->PositionMode = ZarvoFeedbackInstantiateObject::PositionModes::WorldPosition;
  step->TargetPosition = {1.0F, 2.0F, 0.0F};
  std::vector<Engine::SceneObject*> spawned;
  // Connected before any play, and the vector outlives the plays that write to it.
  step->OnSpawn.Connect(nullptr, [&](Engine::SceneObject* _object) { spawned.push_back(_object); });
  sequence->Initialization();
  // The name was left unset above, so Initialization has to fill in the default.
  EXPECT_EQ(step->m_PoolName, "FeedbackObjectPool");
  ASSERT_NE(step->GetPool(), nullptr);
  EXPECT_EQ(step->GetPool()->GetObject().GetName(), "FeedbackObjectPool");
  EXPECT_EQ(step->GetPool()->GetPooledObjects().size(), 2U) << "filled at once";
  for (int i = 0; i < 3; ++i) sequence->Play();
  // Three events from a pool of two: the event also fires when no object could be handed out, so
  // listeners must accept null.
  ASSERT_EQ(spawned.size(), 3U);
  ASSERT_NE(spawned[0], nullptr);
  EXPECT_EQ(spawned[0]->GetTransform().GetPosition(), glm::vec3(1.0F, 2.0F, 0.0F));
  EXPECT_TRUE(spawned[0]->IsActiveSelf());
  EXPECT_EQ(spawned[2], nullptr) << "no free object: the event carries none";
}

}  // namespace
