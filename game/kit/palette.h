#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Zarvo::UI::Palette {

// The game's colours, defined once: every screen, bar and board piece takes its colour from here
// (a gear's own colour is its template's, in the gear packs).
constexpr glm::vec4 Hex(std::uint32_t _rgb, float _alpha = 1.0F) {
  return {static_cast<float>((_rgb >> 16U) & 0xFFU) / 255.0F, static_cast<float>((_rgb >> 8U) & 0xFFU) / 255.0F,
          static_cast<float>(_rgb & 0xFFU) / 255.0F, _alpha};
}

inline constexpr glm::vec4 kBackground = Hex(0x1D1D1D);  // the remote default of the camera background
inline constexpr glm::vec4 kBoard = Hex(0x2A2D34);
inline constexpr glm::vec4 kSlotUnlocked = Hex(0x5A6170);
inline constexpr glm::vec4 kSlotLocked = Hex(0x3A3E47);
inline constexpr glm::vec4 kSlotForSale = Hex(0xE0B341);
inline constexpr glm::vec4 kSlotHighlight = Hex(0x8FE388);
inline constexpr glm::vec4 kMergeHighlight = Hex(0xFFC93C);  // a drop here merges
inline constexpr glm::vec4 kPowered = Hex(0x66D9EF);
inline constexpr glm::vec4 kWaiting = Hex(0xF28C38);
inline constexpr glm::vec4 kStarter = Hex(0xC0C6D0);
inline constexpr glm::vec4 kBall = Hex(0xF4F4F4);

inline constexpr glm::vec4 kPanel = Hex(0x262A33);
inline constexpr glm::vec4 kPanelLight = Hex(0x363B47);
inline constexpr glm::vec4 kText = Hex(0xFFFFFF);
inline constexpr glm::vec4 kTextDim = Hex(0xA9B0BD);
inline constexpr glm::vec4 kCoin = Hex(0xFFC93C);
inline constexpr glm::vec4 kCoinRim = Hex(0xD9A21B);
inline constexpr glm::vec4 kAccent = Hex(0x4FC3F7);
inline constexpr glm::vec4 kGood = Hex(0x6CCB5F);
inline constexpr glm::vec4 kBad = Hex(0xE5534B);
inline constexpr glm::vec4 kDisabled = Hex(0x6B7080);

}  // namespace Zarvo::UI::Palette
