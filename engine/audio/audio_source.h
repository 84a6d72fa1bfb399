#pragma once

#include <memory>

#include "engine/audio/audio_service.h"
#include "engine/core/component.h"

namespace Engine {

class AudioClip;

// Plays clips from an object: one voice at a time (a new play stops the last).
class AudioSource final : public Component {
 public:
  std::shared_ptr<AudioClip> m_Clip;
  float m_Volume = 1.0F;
  float m_Pitch = 1.0F;
  bool m_Loop = false;
  bool m_PlayOnAwake = false;
  int m_TimeSamples = 0;  // where the next play starts

  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioService::Voice m_Voice = 0;
};

}  // namespace Engine
