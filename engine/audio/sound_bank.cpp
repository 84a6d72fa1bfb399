/*
 * Builds a fixed set of short sound effects from lists of notes when the service is created.
 * Synthesise mixes the notes into one mono buffer, and the constructor wraps each buffer in a clip
 * stored by name. Callers share those clips, and with them the mixer chunks each clip has cached.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr float kTwoPi = 6.28318530718F;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

struct Note {
  float m_Start;     // seconds
  float m_Length;    // seconds
  float m_From;      // Hz at the start
  float m_To;        // Hz at the end (a glide)
  float m_Gain;
};

// Sine notes with a quick attack and an exponential decay, a little of the octave for brightness.
std::vector<float> Synthesise(const std::vector<Note>& _notes, float _noise = 0.0F) {
  float total = 0.0F;
  // The latest note end sets the length: for "coin" that is 0.07 + 0.25 = 0.32 s.
  for (const Note& n : _notes) total = std::max(total, n.m_Start + n.m_Length);
  std::vector<float> out(static_cast<std::size_t>(total * kRate) + 1, 0.0F);
  // A fixed seed makes the noise, and so the clips, the same on each run.
  std::uint32_t seed = 12345U;
  for (const Note& n : _notes) {
    float phase = 0.0F;
    const auto first = static_cast<std::size_t>(n.m_Start * kRate);
    const auto count = static_cast<std::size_t>(n.m_Length * kRate);
    // The second test guards the buffer end against rounding of start and length.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float k = t / n.m_Length;
      const float freq = n.m_From + (n.m_To - n.m_From) * k;
      // Phase is accumulated rather than computed from t, so the wave stays continuous while the
      // frequency glides.
      phase += kTwoPi * freq / kRate;
      // Rises over the first 4 ms to avoid a click, while the decay falls to exp(-4), about 0.018,
      // by the end of the note.
      const float envelope = std::min(1.0F, t / 0.004F) * std::exp(-4.0F * k);
      seed = seed * 1664525U + 1013904223U;
      // The top 24 bits divided by 2^23 give 0 to just under 2, so the noise lies between -1 and
      // just under 1 before scaling.
      const float noise = _noise * (static_cast<float>(seed >> 8) / 8388608.0F - 1.0F);
      // Added, not assigned, because notes may overlap: the second "coin" note starts at 0.07 s,
      // before the first ends at 0.08 s. Sums beyond 1 are clamped later in AudioClip::ChunkFor.
      out[first + i] += n.m_Gain * envelope * (std::sin(phase) + 0.25F * std::sin(2.0F * phase) + noise);
    }
  }
  return out;
}
}  // namespace

SoundBank& SoundBank::Of(World& _world) {
  if (auto* bank = _world.GetService<SoundBank>()) return *bank;
  return _world.AddService<SoundBank>();
}

SoundBank::SoundBank() {
  auto add = [this](const std::string& _name, std::vector<float> _samples) {
    m_Clips[_name] = std::make_shared<AudioClip>(_name, std::move(_samples));
  };
  add("click", Synthesise({{0.0F, 0.05F, 1400.0F, 900.0F, 0.5F}}, 0.15F));
  add("coin", Synthesise({{0.0F, 0.08F, 1318.5F, 1318.5F, 0.4F}, {0.07F, 0.25F, 1975.5F, 1975.5F, 0.4F}}));
  add("merge", Synthesise({{0.0F, 0.22F, 330.0F, 660.0F, 0.5F}, {0.1F, 0.25F, 990.0F, 990.0F, 0.25F}}));
  add("unlock", Synthesise({{0.0F, 0.12F, 523.3F, 523.3F, 0.4F},
                            {0.1F, 0.12F, 659.3F, 659.3F, 0.4F},
                            {0.2F, 0.3F, 784.0F, 784.0F, 0.4F}}));
  add("fail", Synthesise({{0.0F, 0.25F, 392.0F, 370.0F, 0.45F}, {0.22F, 0.45F, 311.1F, 277.2F, 0.45F}}));
  add("success", Synthesise({{0.0F, 0.15F, 523.3F, 523.3F, 0.35F},
                             {0.12F, 0.15F, 659.3F, 659.3F, 0.35F},
                             {0.24F, 0.15F, 784.0F, 784.0F, 0.35F},
                             {0.36F, 0.5F, 1046.5F, 1046.5F, 0.4F}}));
}

std::shared_ptr<AudioClip> SoundBank::Get(const std::string& _name) const {
  auto it = m_Clips.find(_name);
  return it == m_Clips.end() ? nullptr : it->second;
}

}  // namespace Engine
