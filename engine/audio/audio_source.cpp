/*
 * Holds at most one voice of the world's AudioService, starting it on request or on enable and
 * stopping it on disable.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/world.h"

namespace Engine {

void AudioSource::Play() {
  AudioService& audio = AudioService::Of(GetWorld());
  if (m_Voice != 0) audio.Stop(m_Voice);
  m_Voice = audio.Play(m_Clip, m_Volume, m_Pitch, m_TimeSamples, m_Loop);
}

void AudioSource::Stop() {
  if (m_Voice == 0) return;
  AudioService::Of(GetWorld()).Stop(m_Voice);
  m_Voice = 0;
}

bool AudioSource::IsPlaying() const {
  // Looks the service up without creating it, so asking never opens an audio device.
  const auto* audio = GetWorld().GetService<AudioService>();
  return m_Voice != 0 && audio != nullptr && audio->IsPlaying(m_Voice);
}

void AudioSource::OnEnable() {
  if (m_PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
