#pragma once

// Input script: timed taps and drags for headless runs (--input FILE).
//
// One command per line: a time, a command word and its arguments, separated by spaces or tabs.
// The time is in seconds of real time since the script started playing (the first frame); a
// command runs in the first frame at or after its time. Lines may come in any order of time; lines
// with the same time run in file order. Blank lines are skipped, and '#' starts a comment that runs
// to the end of the line.
//
// Coordinates are window pixels as in a screenshot: from the top-left corner, x to the right, y down.
//
//   0.5  tap   540 960              a finger goes down there and up again 0.05 s later
//   1.0  drag  540 1500 300 800     down at the first point, a straight move to the second over
//   2.0  drag  540 1500 300 800 1.5   0.3 s (or the seconds given fifth), then up there
//   3.0  down  100 200              a finger goes down, moves, comes up: for holds and drags of any
//   3.2  move  150 250                shape; a last number picks the finger (0 to 9, default 0) for
//   3.4  up    150 250                several fingers at once
//   4.0  down  900 900 1
//   5.0  press PlayBtn              presses the interface button on the active object of that name
//                                    (a word that AddPressCommand of press_command.h adds)
//
// Arguments that hold spaces go in double quotes ("Play Button"). The command words are a table:
// the players of later subsystems add their own words with their argument counts. A line that
// cannot be read gives one error naming the script and its line, and is skipped. A script larger
// than kMaxBytes or with a line longer than kMaxLineBytes is refused whole, with one reason: a
// script is written by hand or by a tool, and anything that size is a wrong file (/dev/zero).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputScript {
 public:
  static constexpr std::size_t kMaxBytes = 4U << 20U;  // 4 MiB
  static constexpr std::size_t kMaxLineBytes = 4096;
  struct Command {
    int m_Line = 0;
    double m_Time = 0.0;
    std::string m_Name;
    std::vector<std::string> m_Arguments;

    // The argument as a number (checked when parsed for numeric commands).
    double Number(std::size_t _index) const;
  };

  // What a command word takes. A numeric command's arguments must all be finite numbers; the
  // check, when there is one, returns an error text for a bad command and empty for a good one.
  struct CommandForm {
    std::string m_Name;
    std::size_t m_MinArguments = 0;
    std::size_t m_MaxArguments = 0;
    bool m_Numeric = true;
    std::function<std::string(const Command&)> m_Check;
  };

  struct Result {
    std::vector<Command> m_Commands;  // the good lines, in order of time (file order among equals)
    std::vector<std::string> m_Errors;
    // Why the whole script was refused (unreadable, too large, a line too long); empty otherwise.
    std::string m_Refusal;
    bool IsOk() const { return m_Errors.empty() && m_Refusal.empty(); }
  };

  // _source names the script in errors: "input script 'taps.txt' line 3: ...".
  static Result Parse(std::string_view _text, const std::vector<CommandForm>& _forms, std::string_view _source);
  static Result ParseFile(const std::filesystem::path& _path, const std::vector<CommandForm>& _forms);
};

}  // namespace Engine
