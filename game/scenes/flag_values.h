#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Zarvo::Game {

// Checks of the command line's values, strict where the usual conversions are lenient ("nan",
// "inf", "0x10", "-1" as a huge unsigned number). Each returns an empty string when the text is
// usable, else a short reason for a one-line error.
namespace FlagValues {

// A finite decimal number of 0 or more (seconds of game time).
std::string CheckSeconds(std::string_view _text);
// A whole decimal number from _min up to the 64-bit signed limit.
std::string CheckCount(std::string_view _text, std::int64_t _min);
// A whole decimal number from 0 up to the 64-bit unsigned limit.
std::string CheckSeed(std::string_view _text);
// A date and time with its UTC offset (2026-12-25T10:00:00+01:00) before the year 9999: the save
// writes four-digit years, and a clock started in the last of them would soon run past it.
std::string CheckNow(std::string_view _text);
// A file that can be created: its folder exists.
std::string CheckOutputFile(const std::filesystem::path& _path);

}  // namespace FlagValues

}  // namespace Zarvo::Game
