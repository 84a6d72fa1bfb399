/*
 * Scene names as shared constants, so that callers agree on the spelling.
 */
#pragma once

namespace Zarvo::Game::SceneNames {

inline constexpr const char* Boot = "BootScene";
inline constexpr const char* UI = "UIScene";
inline constexpr const char* Loader = "LoaderScene";

}  // namespace Zarvo::Game::SceneNames
