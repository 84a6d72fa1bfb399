/*
 * Plays clips on SDL_mixer channels and keeps a list of voices timed against the world's real
 * clock. Play adds an entry, Stop removes it, and Prune drops finished ones before each new play.
 * The list is kept even when no device is open, so timing and counts do not depend on the mixer.
 */
#include "engine/audio/audio_service.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr int kChannels = 32;
}

AudioService& AudioService::Of(World& _world) {
  if (auto* audio = _world.GetService<AudioService>()) return *audio;
  return _world.AddService<AudioService>(_world);
}

// Must come before the first call of Of: a service that already exists is returned as it is, with
// its device if it has one.
AudioService& AudioService::InstallSilent(World& _world) {
  if (auto* audio = _world.GetService<AudioService>()) return *audio;
  return _world.AddService<AudioService>(_world, false);
}

AudioService::AudioService(World& _world, bool _openDevice) : m_World(&_world) {
  if (!_openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Info(std::string("No sound: ") + Mix_GetError());
    // Undoes the successful subsystem init here, because the destructor skips all cleanup while
    // m_Open is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  m_Open = true;
}

AudioService::~AudioService() {
  if (!m_Open) return;
  // Order matters: channels stop reading samples first, then the clips are released, and only then
  // does the mixer close.
  Mix_HaltChannel(-1);
  m_Playing.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioService::SetMasterVolume(float _volume) {
  // A non-finite volume counts as full; 0.5 reaches the mixer as 64 of 128.
  m_MasterVolume = std::isfinite(_volume) ? std::clamp(_volume, 0.0F, 1.0F) : 1.0F;
  if (m_Open) Mix_MasterVolume(static_cast<int>(std::lround(m_MasterVolume * MIX_MAX_VOLUME)));
}

void AudioService::Prune() {
  const double now = m_World->GetTime().RealTime();
  std::erase_if(m_Playing, [&](const Playing& _p) {
    // A loop has no end time, so only a mixer channel that fell idle removes it; without a device
    // it stays until Stop.
    if (_p.m_EndTime < 0.0) return m_Open && _p.m_Channel >= 0 && Mix_Playing(_p.m_Channel) == 0;
    return now >= _p.m_EndTime;
  });
}

AudioService::Voice AudioService::Play(const std::shared_ptr<AudioClip>& _clip, float _volume, float _pitch,
                                       int _startSample, bool _loop) {
  if (!_clip || _clip->GetSampleCount() == 0) return 0;
  Prune();
  ++m_PlayCount;
  m_LastClip = _clip->GetName();
  Playing playing;
  playing.m_Voice = m_NextVoice++;
  playing.m_Clip = _clip;
  // The floor keeps a pitch of 0 from dividing by zero.
  const float speed = std::max(std::abs(_pitch), 0.01F);
  const float remaining = static_cast<float>(_clip->GetSampleCount() - std::clamp(_startSample, 0, _clip->GetSampleCount()));
  // Reversed plays last as long as the samples before the start: from 22050 at pitch -1 that is
  // 0.5 s. Forwards, 44100 samples at pitch 2 also take 0.5 s.
  const float seconds = (_pitch < 0.0F ? static_cast<float>(_startSample) : remaining) / AudioClip::kSampleRate / speed;
  playing.m_EndTime = _loop ? -1.0 : m_World->GetTime().RealTime() + static_cast<double>(seconds);
  if (m_Open) {
    if (Mix_Chunk* chunk = _clip->ChunkFor(_pitch, _startSample)) {
      playing.m_Channel = Mix_PlayChannel(-1, chunk, _loop ? -1 : 0);
      // With no free channel the result is -1, and the play goes on silently but timed. Volume
      // belongs to the channel, so it is set anew for each play.
      if (playing.m_Channel >= 0)
        Mix_Volume(playing.m_Channel, static_cast<int>(std::lround(std::clamp(_volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
    }
  }
  m_Playing.push_back(std::move(playing));
  return m_Playing.back().m_Voice;
}

void AudioService::Stop(Voice _voice) {
  auto it = std::find_if(m_Playing.begin(), m_Playing.end(), [&](const Playing& _p) { return _p.m_Voice == _voice; });
  if (it == m_Playing.end()) return;
  if (m_Open && it->m_Channel >= 0) Mix_HaltChannel(it->m_Channel);
  m_Playing.erase(it);
}

// Goes by the clock, not the mixer; ended entries may still be listed until the next Prune, hence
// the time check.
bool AudioService::IsPlaying(Voice _voice) const {
  const double now = m_World->GetTime().RealTime();
  return std::any_of(m_Playing.begin(), m_Playing.end(), [&](const Playing& _p) {
    return _p.m_Voice == _voice && (_p.m_EndTime < 0.0 || now < _p.m_EndTime);
  });
}

}  // namespace Engine
