/*
 * Plays parsed commands as pointer events pushed into the gesture input, or as calls to registered
 * handlers. Loading hands the table of command words to the parser and merges the good commands
 * into one queue in time order. Once per frame Poll runs what is due, and taps and drags become
 * strokes that it moves and finally lifts. A word must be registered before a script using it is
 * loaded, since the forms are collected at that moment.
 */
#include "engine/input/input_script_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/gesture_input.h"

namespace Engine {

namespace {
constexpr int kScriptFingers = 10;
// Slack in seconds for rounding in the clock: a command at 0.3 still runs in a frame whose time
// comes out as 0.29999999999.
constexpr double kEpsilon = 1e-9;

constexpr const char* kMouseWord = "mouse";

bool IsNumber(const std::string& _text) {
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
  // The whole text must be used up, so "12px" fails; from_chars also reads "inf" and "nan", which
  // isfinite turns away.
  return ec == std::errc() && ptr == _text.data() + _text.size() && std::isfinite(value);
}

// A point, then a finger 0 to 9 or the mouse (whose drags carry what they hold under the cursor).
std::string CheckFinger(const InputScript::Command& _command) {
  // These forms are not numeric, because the third word may be "mouse", so the coordinates are
  // checked here.
  for (std::size_t i = 0; i < 2; ++i)
    if (!IsNumber(_command.m_Arguments[i])) return "'" + _command.m_Arguments[i] + "' is not a number";
  if (_command.m_Arguments.size() < 3 || _command.m_Arguments[2] == kMouseWord) return {};
  if (!IsNumber(_command.m_Arguments[2])) return "'" + _command.m_Arguments[2] + "' is not a number";
  const double finger = _command.Number(2);
  // The range is tested before the cast to int, which is undefined for a value like 1e300; 2.5
  // fails the last test.
  if (finger >= 0.0 && finger < kScriptFingers && finger == static_cast<int>(finger)) return {};
  return "finger '" + _command.m_Arguments[2] + "' is not one of 0 to 9";
}

std::string CheckDuration(const InputScript::Command& _command) {
  if (_command.m_Arguments.size() < 5 || _command.Number(4) >= 0.0) return {};
  return "a drag cannot last '" + _command.m_Arguments[4] + "' seconds";
}

PointerEvent Event(PointerEvent::Kind _kind, std::int64_t _pointer, const glm::vec2& _position) {
  PointerEvent e;
  e.m_Kind = _kind;
  e.m_Pointer = _pointer;
  e.m_WindowPosition = _position;
  return e;
}

glm::vec2 Point(const InputScript::Command& _command, std::size_t _first) {
  return {static_cast<float>(_command.Number(_first)), static_cast<float>(_command.Number(_first + 1))};
}
}  // namespace

InputScriptPlayer::InputScriptPlayer() {
  // The pointer commands; their work is done by Run.
  m_Entries.push_back({{"tap", 2, 2, true, {}}, {}});
  m_Entries.push_back({{"drag", 4, 5, true, CheckDuration}, {}});
  for (const char* name : {"down", "move", "up"}) m_Entries.push_back({{name, 2, 3, false, CheckFinger}, {}});
}

void InputScriptPlayer::RegisterCommand(InputScript::CommandForm _form, CommandHandler _handler) {
  // A word registered again replaces its earlier entry.
  std::erase_if(m_Entries, [&](const Entry& _e) { return _e.m_Form.m_Name == _form.m_Name; });
  m_Entries.push_back({std::move(_form), std::move(_handler)});
}

bool InputScriptPlayer::Accept(InputScript::Result _result, bool _logAsErrors) {
  // Taken first, since the moves below carry off the texts that IsOk looks at.
  const bool ok = _result.IsOk();
  m_Refusal = std::move(_result.m_Refusal);
  for (const std::string& error : _result.m_Errors) {
    if (_logAsErrors) Log::Error(error);
    else Log::Info(error);
  }
  m_BadLines = std::move(_result.m_Errors);
  // Later loads join the queue in time order with what is still to come.
  std::vector<InputScript::Command> pending(m_Commands.begin() + static_cast<std::ptrdiff_t>(m_Next), m_Commands.end());
  pending.insert(pending.end(), _result.m_Commands.begin(), _result.m_Commands.end());
  // Stable, so at equal times commands already waiting stay ahead of new ones and a script keeps
  // its file order.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const auto& _a, const auto& _b) { return _a.m_Time < _b.m_Time; });
  m_Commands = std::move(pending);
  m_Next = 0;
  return ok;
}

bool InputScriptPlayer::Load(std::string_view _text, std::string_view _source) {
  std::vector<InputScript::CommandForm> forms;
  for (const Entry& e : m_Entries) forms.push_back(e.m_Form);
  return Accept(InputScript::Parse(_text, forms, _source), true);
}

bool InputScriptPlayer::LoadFile(const std::filesystem::path& _path) {
  std::vector<InputScript::CommandForm> forms;
  for (const Entry& e : m_Entries) forms.push_back(e.m_Form);
  return Accept(InputScript::ParseFile(_path, forms), false);
}

bool InputScriptPlayer::IsFinished() const { return m_Next >= m_Commands.size() && m_Strokes.empty(); }

// Scales each axis by itself: (270, 480) in the script becomes (540, 960) on a 1080 by 1920
// screen.
glm::vec2 InputScriptPlayer::ToWindow(const glm::vec2& _script, const GestureInput& _input) {
  return _script * _input.ScreenSize() / kScriptSize;
}

void InputScriptPlayer::StartStroke(const glm::vec2& _from, const glm::vec2& _to, double _start, double _seconds,
                                    GestureInput& _input) {
  Stroke stroke{m_NextStrokePointer++, _from, _to, _start, _start + std::max(0.0, _seconds)};
  _input.Push(Event(PointerEvent::Kind::Down, stroke.m_Pointer, _from));
  m_Strokes.push_back(stroke);
}

// Strokes start at the command's time _at, not the frame's _now: a 0.3 s drag due at 1.0 but run
// at 1.1 is already a third of the way along at its first move.
void InputScriptPlayer::Run(const InputScript::Command& _command, double _at, double _now, GestureInput& _input) {
  const std::string& name = _command.m_Name;
  if (name == "tap") {
    const glm::vec2 p = ToWindow(Point(_command, 0), _input);
    StartStroke(p, p, _at, kTapSeconds, _input);
  } else if (name == "drag") {
    const double seconds = _command.m_Arguments.size() > 4 ? _command.Number(4) : kDragSeconds;
    StartStroke(ToWindow(Point(_command, 0), _input), ToWindow(Point(_command, 2), _input), _at, seconds, _input);
  } else if (name == "down" || name == "move" || name == "up") {
    const bool mouse = _command.m_Arguments.size() > 2 && _command.m_Arguments[2] == kMouseWord;
    const auto finger =
        mouse ? PointerEvent::kMouse : static_cast<std::int64_t>(_command.m_Arguments.size() > 2 ? _command.Number(2) : 0.0);
    const auto kind = name == "down"   ? PointerEvent::Kind::Down
                      : name == "move" ? PointerEvent::Kind::Move
                                       : PointerEvent::Kind::Up;
    _input.Push(Event(kind, finger, ToWindow(Point(_command, 0), _input)));
  } else {
    auto entry =
        std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& _e) { return _e.m_Form.m_Name == name; });
    if (entry != m_Entries.end() && entry->m_Handler) {
      _input.ReportCommand(_now, _command);
      entry->m_Handler(_command);
    }
  }
}

void InputScriptPlayer::Poll(double _realTime, GestureInput& _input) {
  // A negative start time means that the clock has not started yet.
  if (m_StartTime < 0.0) m_StartTime = _realTime;
  const double now = _realTime - m_StartTime;
  while (m_Next < m_Commands.size() && m_Commands[m_Next].m_Time <= now + kEpsilon) {
    // Copied and stepped past before it runs: a load from a handler replaces m_Commands, which
    // would leave a reference dangling, and keeps what is from m_Next on, which must not include
    // this command.
    const InputScript::Command command = m_Commands[m_Next++];  // a handler may load more
    Run(command, command.m_Time, now, _input);
  }
  // Strokes started above get their first move in this same Poll. A tap due at 0.5 and first seen
  // at 0.6 goes down, moves and lifts at once, so a slow frame loses no tap.
  for (const Stroke& s : m_Strokes) {
    const double length = s.m_End - s.m_Start;
    // A drag of zero seconds counts as complete, which avoids dividing by zero.
    const double t = length <= 0.0 ? 1.0 : std::clamp((now - s.m_Start) / length, 0.0, 1.0);
    _input.Push(Event(PointerEvent::Kind::Move, s.m_Pointer, glm::mix(s.m_From, s.m_To, static_cast<float>(t))));
    if (now + kEpsilon >= s.m_End) _input.Push(Event(PointerEvent::Kind::Up, s.m_Pointer, s.m_To));
  }
  // The same test as for the Up above, so a stroke is dropped exactly when it has lifted.
  std::erase_if(m_Strokes, [&](const Stroke& _s) { return now + kEpsilon >= _s.m_End; });
}

}  // namespace Engine
