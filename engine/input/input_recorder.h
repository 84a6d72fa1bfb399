#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input_script.h"
#include "engine/input/pointer_event.h"

namespace Engine {

class GestureInput;
class KeyboardInput;
class World;

// Writes what the player does, as it happens, as an input script (input_script.h) that plays it
// again: the pointer events each frame's input step takes (down, move, up with a finger 0 to 9, in
// script pixels), keys and the text typed into fields. Times are the script player's: seconds of
// real time since the first frame, printed exactly, so a run of the same fixed steps replays each
// line in the frame it was taken in. Every line is flushed at once: a run that is killed leaves a
// script that plays up to its last line. The header lines are comments the reader skips.
class InputRecorder {
 public:
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Creates (or empties) _path and writes _header, each line as a comment; empty with _error.
  static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& _path,
                                             const std::vector<std::string>& _header, std::string& _error);
  // Hooks the recorder to the world's gestures and keys; it must outlive them or Detach first.
  void Attach(World& _world);
  void Detach();

  // One frame's input step: its time and the pointer events it takes.
  void OnInputStep(double _realTime, const std::vector<PointerEvent>& _events);
  // A command of a script played in the run, at its script time.
  void OnCommand(double _scriptTime, const InputScript::Command& _command);
  // A key press, read in the next frame's input step.
  void OnKey(const std::string& _name);
  // The whole text of a field after the player changed it.
  void OnTyped(const std::string& _field, const std::string& _text);
  // A last comment line (how the run ended), flushed.
  void WriteComment(const std::string& _text);

  std::int64_t Steps() const { return m_Steps; }
  bool Failed() const { return m_Failed; }

  // The time of a frame as the script player counts it, in the exact form that reads back the same.
  static std::string FormatTime(double _seconds);

 private:
  InputRecorder(std::FILE* _file) : m_File(_file) {}
  void WriteLine(const std::string& _line);
  int FingerOf(std::int64_t _pointer, bool _down);

  std::FILE* m_File;
  GestureInput* m_Gestures = nullptr;
  KeyboardInput* m_Keys = nullptr;
  double m_Start = -1.0;
  double m_Last = 0.0;  // the script time of the last input step
  std::int64_t m_Steps = 0;
  std::vector<std::optional<std::int64_t>> m_Fingers;  // the pointer each script finger holds
  bool m_Failed = false;
};

}  // namespace Engine
