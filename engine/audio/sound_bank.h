#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/service.h"

namespace Engine {

class AudioClip;
class World;

// The game's sounds, synthesised at start (no sound files): "click", "coin", "merge", "unlock",
// "fail" and "success".
class SoundBank final : public Service {
 public:
  static SoundBank& Of(World& _world);
  SoundBank();

  // Null for a name the bank does not have.
  std::shared_ptr<AudioClip> Get(const std::string& _name) const;

 private:
  std::map<std::string, std::shared_ptr<AudioClip>> m_Clips;
};

}  // namespace Engine
