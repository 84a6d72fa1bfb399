/*
 * Declares a feedback step that plays a sound with random volume and pitch. Its virtual protected
 * methods let a subclass replace source creation, pool choice or playback separately.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/feedback/feedback_step.h"

namespace Zarvo::Feedbacks {

// Plays a clip (Sfx, or one of RandomSfx) when sound is on in the player's settings.
class ZarvoFeedbackSound : public Engine::FeedbackStep {
 public:
  // Event hands the clip to the audio service, Cached reuses one source, OnDemand creates a
  // temporary object for each play, and Pool takes an idle source from a fixed set.
  enum class PlayMethods { Event = 0, Cached = 1, OnDemand = 2, Pool = 3 };

  ZarvoFeedbackSound() { m_Label = "Sound"; }

  std::shared_ptr<Engine::AudioClip> Sfx;
  std::vector<std::shared_ptr<Engine::AudioClip>> RandomSfx;
  PlayMethods PlayMethod = PlayMethods::Event;
  // Read only when the pool is created, so later changes do not resize it.
  int PoolSize = 10;
  // Volume and pitch are drawn between their bounds on each play; equal bounds give a fixed value.
  float MinVolume = 1.0F;
  float MaxVolume = 1.0F;
  float MinPitch = 1.0F;
  float MaxPitch = 1.0F;

  float FeedbackDuration() const override { return GetDuration(); }
  virtual float GetDuration() const;
  // The source used last (Cached, OnDemand and Pool), for tests and stops.
  Engine::AudioSource* GetLastSource() const { return m_LastSource.Get(); }

 protected:
  void OnInitialization(Engine::SceneObject& _owner) override;
  void OnPlay(const glm::vec3& _position, float _intensity) override;
  void OnStop(const glm::vec3& _position, float _intensity) override;

  virtual Engine::AudioSource& CreateAudioSource(Engine::SceneObject& _owner, const std::string& _name);
  virtual void PlaySound(const std::shared_ptr<Engine::AudioClip>& _clip, const glm::vec3& _position, float _intensity);
  virtual void PlayAudioSource(Engine::AudioSource& _source, const std::shared_ptr<Engine::AudioClip>& _clip,
                               float _volume, float _pitch, int _startSample);
  virtual Engine::AudioSource* GetAudioSourceFromPool();

 private:
  static bool SoundOn();

  Engine::Ref<Engine::AudioSource> m_CachedAudioSource;
  std::vector<Engine::Ref<Engine::AudioSource>> m_Pool;
  // Holds a reference rather than ownership, as an OnDemand source is destroyed with its temporary
  // object.
  Engine::Ref<Engine::AudioSource> m_LastSource;
  float m_Duration = 0.0F;
};

}  // namespace Zarvo::Feedbacks
