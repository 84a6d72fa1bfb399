/*
 * Turns mono float samples into 16-bit stereo chunks for SDL_mixer. Each combination of pitch and
 * start sample is resampled once, then served from a map that owns both the samples and the chunk.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

AudioClip::AudioClip(std::string _name, std::vector<float> _mono) : m_Name(std::move(_name)), m_Mono(std::move(_mono)) {}

AudioClip::~AudioClip() {
  // Quick-loaded chunks do not own their samples, so this frees only the chunk itself; the vector
  // releases the buffer afterwards.
  for (auto& [key, chunk] : m_Chunks)
    if (chunk.m_Chunk != nullptr) Mix_FreeChunk(chunk.m_Chunk);
}

float AudioClip::GetLength() const { return static_cast<float>(m_Mono.size()) / static_cast<float>(kSampleRate); }

Mix_Chunk* AudioClip::ChunkFor(float _pitch, int _startSample) {
  if (m_Mono.empty() || !std::isfinite(_pitch) || std::abs(_pitch) < 0.01F) return nullptr;
  const int milli = static_cast<int>(std::lround(std::clamp(_pitch, -4.0F, 4.0F) * 1000.0F));
  const int start = std::clamp(_startSample, 0, GetSampleCount() - 1);
  // Pitch 1.5 from sample 200 gives 1500 * 100000000 + 200 = 150000000200; keys stay distinct
  // while start is below 100000000.
  const long long key = static_cast<long long>(milli) * 100000000LL + start;
  if (auto it = m_Chunks.find(key); it != m_Chunks.end()) return it->second.m_Chunk;
  // Resampled by linear interpolation: a pitch of 2 plays twice as fast and an octave up.
  const double step = static_cast<double>(milli) / 1000.0;
  Chunk chunk;
  // Stops before the last sample because interpolation reads i + 1. A negative step walks back
  // until pos drops below 0.
  for (double pos = start; pos >= 0.0 && pos < static_cast<double>(m_Mono.size() - 1); pos += step) {
    const auto i = static_cast<std::size_t>(pos);
    const float t = static_cast<float>(pos - static_cast<double>(i));
    const float v = m_Mono[i] + (m_Mono[i + 1] - m_Mono[i]) * t;
    const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0F, 1.0F) * 32767.0F));
    chunk.m_Stereo.push_back(sample);
    chunk.m_Stereo.push_back(sample);
  }
  if (chunk.m_Stereo.empty()) return nullptr;
  chunk.m_Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk.m_Stereo.data()),
                                    static_cast<Uint32>(chunk.m_Stereo.size() * sizeof(std::int16_t)));
  Mix_Chunk* made = chunk.m_Chunk;
  m_Chunks.emplace(key, std::move(chunk));  // moving the vector keeps its buffer
  return made;
}

}  // namespace Engine
