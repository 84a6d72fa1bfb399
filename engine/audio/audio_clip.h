#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// A sound: 16-bit stereo samples at the mixer's rate, made in code. The mixer's chunks for it (one
// per pitch played) are made on first use and freed with the clip.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string _name, std::vector<float> _mono);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& GetName() const { return m_Name; }
  // Seconds.
  float GetLength() const;
  int GetSampleCount() const { return static_cast<int>(m_Mono.size()); }
  const std::vector<float>& GetMono() const { return m_Mono; }

  // The mixer's chunk at a pitch (negative: reversed), from _startSample; null without a mixer.
  Mix_Chunk* ChunkFor(float _pitch, int _startSample);

 private:
  struct Chunk {
    std::vector<std::int16_t> m_Stereo;  // the chunk points into this
    Mix_Chunk* m_Chunk = nullptr;         // owned: freed in the destructor
  };

  std::string m_Name;
  std::vector<float> m_Mono;
  std::map<long long, Chunk> m_Chunks;  // key: pitch in thousandths and start sample
};

}  // namespace Engine
