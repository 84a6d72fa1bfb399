#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input_script.h"
#include "engine/input/pointer_source.h"

namespace Engine {

// Plays an input script (see input_script.h) into the gesture input, frame by frame. Its clock
// starts at the first frame it is polled in.
class InputScriptPlayer final : public PointerSource {
 public:
  using CommandHandler = std::function<void(const InputScript::Command&)>;

  static constexpr double kTapSeconds = 0.05;
  static constexpr double kDragSeconds = 0.3;
  // Scripts are written in the pixels of the default window, as its screenshots show them; they are
  // scaled to the gesture input's window, so that a script touches the same places in every mode
  // (a headless run without pictures has a 1080 by 1920 screen).
  static constexpr glm::vec2 kScriptSize{540.0F, 960.0F};

  InputScriptPlayer();

  // Adds a command word (before loading): its arguments and what it does when its time comes.
  void RegisterCommand(InputScript::CommandForm _form, CommandHandler _handler);
  // Reads a script; false when any line was bad, each bad line logged as one error and skipped.
  // A script refused whole (unreadable, too large, a line too long) adds nothing and logs nothing:
  // Refusal() says why, for the caller's one-line error.
  bool Load(std::string_view _text, std::string_view _source = "input");
  // The same for a file given on the command line, whose caller reports the bad lines in one line
  // (BadLines()); they go to the log file only.
  bool LoadFile(const std::filesystem::path& _path);
  const std::string& Refusal() const { return m_Refusal; }
  const std::vector<std::string>& BadLines() const { return m_BadLines; }
  // Every command has run and every tap and drag has ended.
  bool IsFinished() const;

  void Poll(double _realTime, GestureInput& _input) override;

 private:
  struct Entry {
    InputScript::CommandForm m_Form;
    CommandHandler m_Handler;
  };
  // A press that moves in a straight line and lifts at its end (taps stand still).
  struct Stroke {
    std::int64_t m_Pointer = 0;
    glm::vec2 m_From{0.0F};
    glm::vec2 m_To{0.0F};
    double m_Start = 0.0;
    double m_End = 0.0;
  };

  bool Accept(InputScript::Result _result, bool _logAsErrors);
  static glm::vec2 ToWindow(const glm::vec2& _script, const GestureInput& _input);
  void Run(const InputScript::Command& _command, double _at, double _now, GestureInput& _input);
  void StartStroke(const glm::vec2& _from, const glm::vec2& _to, double _start, double _seconds, GestureInput& _input);

  std::vector<Entry> m_Entries;
  std::vector<InputScript::Command> m_Commands;
  std::size_t m_Next = 0;
  std::string m_Refusal;
  std::vector<std::string> m_BadLines;
  std::vector<Stroke> m_Strokes;
  std::int64_t m_NextStrokePointer = 1000;  // apart from the script's fingers 0 to 9
  double m_StartTime = -1.0;
};

}  // namespace Engine
