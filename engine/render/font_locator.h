#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Finds an installed font file through the system's font configuration, so the game ships no
// font of its own (the browser build packs Debian's copy of the one font it uses). Empty when
// nothing matches.
std::filesystem::path FindFontFile(const std::string& _family, bool _bold);

}  // namespace Engine
