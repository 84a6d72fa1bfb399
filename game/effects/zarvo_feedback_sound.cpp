/*
 * Plays one clip per call through one of four ways of finding an audio source. OnPlay checks the
 * sound setting and picks the clip, PlaySound draws volume and pitch and chooses the source, and
 * PlayAudioSource configures and starts it. The Cached and Pool methods depend on sources that
 * OnInitialization creates as children of the owner. PlayAudioSource records its source in
 * m_LastSource, which OnStop uses.
 */
#include "game/effects/zarvo_feedback_sound.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/data/player_data.h"

namespace Zarvo::Feedbacks {

bool ZarvoFeedbackSound::SoundOn() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  // Sound counts as on while no player data exists.
  return data == nullptr || data->m_Data.m_Settings.m_IsSoundOn;
}

float ZarvoFeedbackSound::GetDuration() const {
  if (Sfx) return Sfx->GetLength();
  // The random pick is not known in advance, so the longest candidate is reported; with no clips
  // the result is 0.
  float longest = 0.0F;
  for (const auto& clip : RandomSfx)
    if (clip) longest = std::max(longest, clip->GetLength());
  return longest;
}

Engine::AudioSource& ZarvoFeedbackSound::CreateAudioSource(Engine::SceneObject& _owner, const std::string& _name) {
  Engine::SceneObject& object = _owner.CreateChild(_name);
  object.GetTransform().SetPosition(_owner.GetTransform().GetPosition());
  return object.AddComponent<Engine::AudioSource>();
}

void ZarvoFeedbackSound::OnInitialization(Engine::SceneObject& _owner) {
  // The checks for an existing source or pool keep a repeated initialization from creating a
  // second set.
  if (PlayMethod == PlayMethods::Cached && !m_CachedAudioSource)
    m_CachedAudioSource = &CreateAudioSource(_owner, "CachedFeedbackAudioSource");
  if (PlayMethod == PlayMethods::Pool && m_Pool.empty())
    for (int i = 0; i < PoolSize; ++i) m_Pool.emplace_back(&CreateAudioSource(_owner, "PooledAudioSource" + std::to_string(i)));
}

void ZarvoFeedbackSound::OnPlay(const glm::vec3& _position, float _intensity) {
  if (!SoundOn() || !m_Active) return;
  std::shared_ptr<Engine::AudioClip> clip = Sfx;
  if (!clip && !RandomSfx.empty())
    clip = RandomSfx[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(RandomSfx.size())))];
  // Also covers an empty entry drawn from RandomSfx.
  if (!clip) return;
  m_Duration = clip->GetLength();
  PlaySound(clip, _position, EffectiveIntensity(_intensity));
}

void ZarvoFeedbackSound::PlaySound(const std::shared_ptr<Engine::AudioClip>& _clip, const glm::vec3& _position,
                                   float _intensity) {
  float volume = Engine::Random::Range(MinVolume, MaxVolume);
  if (!m_Timing.m_ConstantIntensity) volume *= _intensity;
  float pitch = Engine::Random::Range(MinPitch, MaxPitch);
  int start = 0;
  // Reversed playback uses a negative pitch and so has to begin at the last sample: a clip of 1000
  // samples starts at 999.
  if (IsReversed()) {
    pitch = -pitch;
    start = _clip->GetSampleCount() - 1;
  }
  switch (PlayMethod) {
    case PlayMethods::Event:
      Engine::AudioService::Of(GetWorld()).Play(_clip, volume, pitch, start);
      break;
    case PlayMethods::OnDemand: {
      Engine::SceneObject& temp = GetWorld().CreateObject("TempAudio");
      temp.GetTransform().SetPosition(_position);
      auto& source = temp.AddComponent<Engine::AudioSource>();
      PlayAudioSource(source, _clip, volume, pitch, start);
      Engine::Ref<Engine::SceneObject> ref(&temp);
      // The lambda captures nothing and takes its values as parameters, because the lambda object
      // is gone after this statement while parameters are copied into the coroutine's frame.
      source.StartRoutine([](Engine::Ref<Engine::SceneObject> _object, float _seconds) -> Engine::Routine {
        co_await Engine::WaitSeconds{_seconds};
        if (Engine::SceneObject* o = _object.Get()) o->Destroy();
      }(ref, _clip->GetLength()));
      break;
    }
    case PlayMethods::Cached:
      if (Engine::AudioSource* source = m_CachedAudioSource.Get()) PlayAudioSource(*source, _clip, volume, pitch, start);
      break;
    case PlayMethods::Pool:
      // When every pooled source is busy the sound is dropped rather than cutting another one off.
      if (Engine::AudioSource* source = GetAudioSourceFromPool()) PlayAudioSource(*source, _clip, volume, pitch, start);
      break;
  }
}

void ZarvoFeedbackSound::PlayAudioSource(Engine::AudioSource& _source, const std::shared_ptr<Engine::AudioClip>& _clip,
                                         float _volume, float _pitch, int _startSample) {
  _source.m_Clip = _clip;
  _source.m_TimeSamples = _startSample;
  _source.m_Volume = _volume;
  _source.m_Pitch = _pitch;
  _source.m_Loop = false;
  _source.Play();
  m_LastSource = &_source;
}

Engine::AudioSource* ZarvoFeedbackSound::GetAudioSourceFromPool() {
  // Returns the first idle source in creation order and skips references whose source no longer
  // exists.
  for (const auto& ref : m_Pool)
    if (Engine::AudioSource* source = ref.Get(); source != nullptr && !source->IsPlaying()) return source;
  return nullptr;
}

void ZarvoFeedbackSound::OnStop(const glm::vec3& /*_position*/, float /*_intensity*/) {
  if (!SoundOn() || !m_Active) return;
  if (Engine::AudioSource* source = m_LastSource.Get()) source->Stop();
}

}  // namespace Zarvo::Feedbacks
