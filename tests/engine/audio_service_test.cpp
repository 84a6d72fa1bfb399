#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;

namespace {

// A tenth of a second of silence.
std::shared_ptr<Engine::AudioClip> TenthClip() {
  return std::make_shared<Engine::AudioClip>("Tick", std::vector<float>(Engine::AudioClip::kSampleRate / 10, 0.0F));
}

}  // namespace

// A headless run installs the silent service: even where a driver would open, no device (and so no
// audio thread) starts, while plays are still counted and timed as with a device.
TEST(AudioService, SilentServiceOpensNoDeviceButStillTimesPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  {
    TestWorld heard;
    EXPECT_TRUE(Engine::AudioService::Of(heard.World()).HasDevice()) << "the dummy driver opens a device";
  }
  TestWorld tw;
  Engine::AudioService& audio = Engine::AudioService::InstallSilent(tw.World());
  EXPECT_EQ(&Engine::AudioService::Of(tw.World()), &audio);
  EXPECT_FALSE(audio.HasDevice());

  const auto voice = audio.Play(TenthClip(), 1.0F, 1.0F);
  EXPECT_NE(voice, 0U);
  EXPECT_EQ(audio.PlayCount(), 1U);
  EXPECT_EQ(audio.LastClipName(), "Tick");
  EXPECT_TRUE(audio.IsPlaying(voice));
  tw.StepRealSeconds(0.15);
  EXPECT_FALSE(audio.IsPlaying(voice));
}
