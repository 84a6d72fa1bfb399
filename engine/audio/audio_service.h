#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace Engine {

class AudioClip;
class World;

// The world's sound output through SDL_mixer. Without an audio device (CI, a server) it stays
// silent and harmless: plays are still counted and timed, so code that asks whether a sound is
// playing behaves the same.
class AudioService final : public Service {
 public:
  // One play of a clip; 0 is none.
  using Voice = std::uint64_t;

  static AudioService& Of(World& _world);
  // For runs nobody hears (headless): installs the service without opening a device, so no audio
  // thread starts and the quit does not wait for one.
  static AudioService& InstallSilent(World& _world);
  explicit AudioService(World& _world, bool _openDevice = true);
  ~AudioService() override;

  bool HasDevice() const { return m_Open; }
  // 0..1, applied to everything (sound off sets it to 0).
  float GetMasterVolume() const { return m_MasterVolume; }
  void SetMasterVolume(float _volume);

  Voice Play(const std::shared_ptr<AudioClip>& _clip, float _volume, float _pitch, int _startSample = 0,
             bool _loop = false);
  void Stop(Voice _voice);
  bool IsPlaying(Voice _voice) const;
  // Plays started since the world began (silent ones too).
  std::uint64_t PlayCount() const { return m_PlayCount; }
  const std::string& LastClipName() const { return m_LastClip; }

 private:
  struct Playing {
    Voice m_Voice = 0;
    int m_Channel = -1;
    double m_EndTime = 0.0;  // real time; negative for a loop
    std::shared_ptr<AudioClip> m_Clip;  // kept while it plays
  };
  void Prune();

  World* m_World;
  std::vector<Playing> m_Playing;
  float m_MasterVolume = 1.0F;
  Voice m_NextVoice = 1;
  std::uint64_t m_PlayCount = 0;
  std::string m_LastClip;
  bool m_Open = false;
};

}  // namespace Engine
