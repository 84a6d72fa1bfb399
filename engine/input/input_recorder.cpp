/*
 * Turns live input into the lines of a script that can be played again. Open creates the file and
 * writes the header; Attach installs observers that lead to OnInputStep, OnCommand, OnKey and
 * OnTyped, which format lines and pass them to WriteLine. OnInputStep keeps the clock: its first
 * call fixes the start, and m_Last, the time of the latest step, also stamps keys and typed text,
 * while commands bring their own time.
 */
#include "engine/input/input_recorder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/input/input_script_player.h"
#include "engine/input/keyboard_input.h"
#include "engine/ui/event_system.h"

namespace Engine {

namespace {
constexpr std::size_t kScriptFingers = 10;

std::string Number(double _value) {
  char text[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, and
  // it ignores the locale, so the decimal mark is a point everywhere.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, _value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// A word of a line: quoted when it holds what would split it. A double quote cannot be written.
std::string Word(const std::string& _text) {
  std::string word = _text;
  std::erase(word, '"');
  std::replace_if(word.begin(), word.end(), [](char _c) { return _c == '\n' || _c == '\r'; }, ' ');
  // An empty word needs quotes too, or it would vanish when the line is split and the argument
  // count would be wrong. A space, tab or # inside also calls for them: a#b is written as "a#b",
  // since a bare # starts a comment.
  const bool plain = !word.empty() && word.find_first_of(" \t#") == std::string::npos;
  return plain ? word : "\"" + word + "\"";
}
}  // namespace

InputRecorder::~InputRecorder() {
  Detach();
  if (m_File != nullptr) std::fclose(m_File);
}

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& _path,
                                                   const std::vector<std::string>& _header, std::string& _error) {
  std::FILE* file = std::fopen(_path.c_str(), "w");
  if (file == nullptr) {
    _error = "cannot write " + _path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<InputRecorder> recorder(new InputRecorder(file));
  recorder->m_Fingers.resize(kScriptFingers);
  for (const std::string& line : _header) recorder->WriteComment(line);
  // Returning here destroys the recorder, whose destructor closes the file.
  if (recorder->m_Failed) {
    _error = "cannot write " + _path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return recorder;
}

void InputRecorder::Attach(World& _world) {
  m_Gestures = &GestureInput::Of(_world);
  m_Keys = &KeyboardInput::Of(_world);
  m_Gestures->SetStepObserver(
      [this](double _now, const std::vector<PointerEvent>& _events) { OnInputStep(_now, _events); });
  m_Keys->SetPressObserver([this](const std::string& _name) { OnKey(_name); });
  m_Gestures->SetCommandObserver(
      [this](double _time, const InputScript::Command& _command) { OnCommand(_time, _command); });
  UI::EventSystem::Of(_world).SetTypedObserver(
      [this](const std::string& _field, const std::string& _text) { OnTyped(_field, _text); });
}

void InputRecorder::Detach() {
  if (m_Gestures != nullptr) {
    m_Gestures->SetStepObserver({});
    m_Gestures->SetCommandObserver({});
  }
  if (m_Keys != nullptr) m_Keys->SetPressObserver({});
  m_Gestures = nullptr;
  m_Keys = nullptr;
}

std::string InputRecorder::FormatTime(double _seconds) { return Number(_seconds); }

void InputRecorder::WriteLine(const std::string& _line) {
  // After the first failed write everything later is dropped, so the script never goes on past a
  // gap.
  if (m_File == nullptr || m_Failed) return;
  // One write and a flush per line: a kill leaves whole lines behind.
  const std::string line = _line + "\n";
  if (std::fwrite(line.data(), 1, line.size(), m_File) != line.size() || std::fflush(m_File) != 0) {
    m_Failed = true;
    Log::Error("The recording could not be written on (" + std::string(std::strerror(errno)) +
               "); it ends at its last whole line");
  }
}

void InputRecorder::WriteComment(const std::string& _text) { WriteLine("# " + _text); }

// Gives the script finger of a pointer, taking the lowest free one only on a press. Pointers 51
// and 52 get 0 and 1; when 51 lifts, the next new pointer gets 0. A move or release of a pointer
// that holds no finger gives -1, and the caller skips it.
int InputRecorder::FingerOf(std::int64_t _pointer, bool _down) {
  for (std::size_t i = 0; i < m_Fingers.size(); ++i)
    if (m_Fingers[i] == _pointer) return static_cast<int>(i);
  if (!_down) return -1;
  for (std::size_t i = 0; i < m_Fingers.size(); ++i) {
    if (!m_Fingers[i]) {
      m_Fingers[i] = _pointer;
      return static_cast<int>(i);
    }
  }
  return -1;  // more than ten fingers at once: the rest are not kept
}

void InputRecorder::OnInputStep(double _realTime, const std::vector<PointerEvent>& _events) {
  // A negative start means that no step has come yet. If the first step is at 12.5 seconds it
  // becomes script time 0, and a step at 13.0 is written as 0.5.
  if (m_Start < 0.0) m_Start = _realTime;
  m_Last = _realTime - m_Start;
  // The time and the count advance in frames without events as well, so keys and typed text do not
  // get an old stamp.
  ++m_Steps;
  if (_events.empty() || m_Gestures == nullptr) return;
  // Maps window pixels to script pixels, axis by axis: in a window twice as wide as the script
  // size, x is halved.
  const glm::vec2 scale = InputScriptPlayer::kScriptSize / m_Gestures->ScreenSize();
  const std::string time = FormatTime(m_Last);
  for (const PointerEvent& e : _events) {
    // The mouse stays the mouse: the boards carry what it drags under the cursor, above a finger.
    const bool mouse = e.m_Pointer == PointerEvent::kMouse;
    // The 0 for the mouse only passes the check below; the mouse takes no place in m_Fingers.
    const int finger = mouse ? 0 : FingerOf(e.m_Pointer, e.m_Kind == PointerEvent::Kind::Down);
    if (finger < 0) continue;
    const char* word = e.m_Kind == PointerEvent::Kind::Down ? "down" : e.m_Kind == PointerEvent::Kind::Move ? "move" : "up";
    // Freed as soon as the number is known, so a press later in the same step can take this finger
    // again.
    if (e.m_Kind == PointerEvent::Kind::Up && !mouse) m_Fingers[static_cast<std::size_t>(finger)].reset();
    const glm::vec2 p = e.m_WindowPosition * scale;
    WriteLine(time + " " + word + " " + Number(p.x) + " " + Number(p.y) + " " + (mouse ? "mouse" : std::to_string(finger)));
  }
}

void InputRecorder::OnCommand(double _scriptTime, const InputScript::Command& _command) {
  std::string line = FormatTime(_scriptTime) + " " + _command.m_Name;
  // The parser has stripped the quotes from the arguments, so they are put back where needed.
  for (const std::string& argument : _command.m_Arguments) line += " " + Word(argument);
  WriteLine(line);
}

void InputRecorder::OnKey(const std::string& _name) {
  // A key pressed between two frames is read in the second: the script presses it in the first.
  WriteLine(FormatTime(m_Last) + " key " + Word(_name));
}

void InputRecorder::OnTyped(const std::string& _field, const std::string& _text) {
  WriteLine(FormatTime(m_Last) + " type " + Word(_field) + " " + Word(_text));
}

}  // namespace Engine
