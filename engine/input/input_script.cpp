/*
 * Parses the text of an input script into commands sorted by time. ParseFile reads a bounded
 * amount and hands it to Parse, which cuts it into lines, splits these into words and checks them
 * against the command forms the caller supplies. Failures have two levels: a bad line adds to
 * m_Errors and is left out while parsing goes on, whereas an oversized script or line, or an
 * unreadable file, sets m_Refusal and yields no commands.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace Engine {

namespace {

std::optional<double> ParseNumber(std::string_view _text) {
  double value = 0.0;
  const char* end = _text.data() + _text.size();
  auto [ptr, ec] = std::from_chars(_text.data(), end, value);
  // The whole word must be a finite number: "1.5s" stops before its end and is refused, and so are
  // "inf", "nan" and an empty word.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Splits a line into words; double quotes keep spaces in one word. False for an open quote.
bool Split(std::string_view _line, std::vector<std::string>& _words) {
  std::size_t i = 0;
  while (i < _line.size()) {
    const char c = _line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Reached only between words or where a bare word stopped, so a # inside quotes is kept as
    // text.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      const std::size_t close = _line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      // Two quotes in a row give an empty word, which still counts as an argument.
      word = std::string(_line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      // A quote also ends a bare word, so ab"c d" becomes the two words ab and c d.
      const std::size_t stop = _line.find_first_of(" \t\r#\"", i);
      const std::size_t end = stop == std::string_view::npos ? _line.size() : stop;
      word = std::string(_line.substr(i, end - i));
      i = end;
    }
    _words.push_back(std::move(word));
  }
  return true;
}

// Words the expected count for an error message, such as "1 number", "2 arguments" or "1 to 3
// arguments".
std::string ArgumentCount(const InputScript::CommandForm& _form) {
  const std::string kind = _form.m_Numeric ? " number" : " argument";
  if (_form.m_MinArguments == _form.m_MaxArguments)
    return std::to_string(_form.m_MinArguments) + kind + (_form.m_MinArguments == 1 ? "" : "s");
  return std::to_string(_form.m_MinArguments) + " to " + std::to_string(_form.m_MaxArguments) + kind + "s";
}

}  // namespace

double InputScript::Command::Number(std::size_t _index) const {
  // A missing argument and one that is not a number both read as 0, so a caller cannot tell them
  // from a written 0 here.
  if (_index >= m_Arguments.size()) return 0.0;
  return ParseNumber(m_Arguments[_index]).value_or(0.0);
}

InputScript::Result InputScript::Parse(std::string_view _text, const std::vector<CommandForm>& _forms,
                                       std::string_view _source) {
  Result result;
  const std::string name = "input script '" + std::string(_source) + "'";
  if (_text.size() > kMaxBytes) {
    // Shifting right by 20 bits turns bytes into MiB.
    result.m_Refusal = name + " is larger than " + std::to_string(kMaxBytes >> 20U) + " MiB; nothing of it is played";
    return result;
  }
  std::istringstream lines{std::string(_text)};
  std::string line;
  int number = 0;
  const std::string prefix = name + " line ";
  while (std::getline(lines, line)) {
    ++number;
    if (line.size() > kMaxLineBytes) {
      // A refusal covers the whole script, so the commands and errors gathered from earlier lines
      // are thrown away.
      result.m_Commands.clear();
      result.m_Errors.clear();
      result.m_Refusal = prefix + std::to_string(number) + " is longer than " + std::to_string(kMaxLineBytes) +
                         " characters; nothing of the script is played";
      return result;
    }
    // Records why the current line is left out, under its number counted from 1; the caller then
    // continues with the next line.
    auto fail = [&](const std::string& _why) {
      std::string error = prefix;
      error += std::to_string(number);
      error += ": ";
      error += _why;
      result.m_Errors.push_back(std::move(error));
    };
    std::vector<std::string> words;
    if (!Split(line, words)) {
      fail("a double quote is not closed");
      continue;
    }
    // Blank lines and lines holding only a comment end here without an error, though they were
    // counted.
    if (words.empty()) continue;
    const auto time = ParseNumber(words[0]);
    if (!time || *time < 0.0) {
      fail("'" + words[0] + "' is not a time in seconds (a number from 0 up)");
      continue;
    }
    if (words.size() < 2) {
      fail("a command word should follow the time");
      continue;
    }
    auto form =
        std::find_if(_forms.begin(), _forms.end(), [&](const CommandForm& _s) { return _s.m_Name == words[1]; });
    if (form == _forms.end()) {
      fail("unknown command '" + words[1] + "'");
      continue;
    }
    Command command{number, *time, words[1], {words.begin() + 2, words.end()}};
    if (command.m_Arguments.size() < form->m_MinArguments || command.m_Arguments.size() > form->m_MaxArguments) {
      fail("'" + command.m_Name + "' takes " + ArgumentCount(*form) + ", not " +
           std::to_string(command.m_Arguments.size()));
      continue;
    }
    if (form->m_Numeric) {
      auto bad = std::find_if(command.m_Arguments.begin(), command.m_Arguments.end(),
                              [](const std::string& _a) { return !ParseNumber(_a); });
      if (bad != command.m_Arguments.end()) {
        fail("'" + *bad + "' is not a number");
        continue;
      }
    }
    // Runs last, so a form's own check can rely on the argument count and, for a numeric form, on
    // every argument being a number.
    if (form->m_Check) {
      if (std::string why = form->m_Check(command); !why.empty()) {
        fail(why);
        continue;
      }
    }
    result.m_Commands.push_back(std::move(command));
  }
  // Lines may stand in any order of time. The sort must be stable: a down and an up both at 0.5
  // keep the order they were written in, and swapping them would change the gesture.
  std::stable_sort(result.m_Commands.begin(), result.m_Commands.end(),
                   [](const Command& _a, const Command& _b) { return _a.m_Time < _b.m_Time; });
  return result;
}

InputScript::Result InputScript::ParseFile(const std::filesystem::path& _path, const std::vector<CommandForm>& _forms) {
  std::ifstream in(_path, std::ios::binary);
  if (!in) {
    Result result;
    result.m_Refusal = "input script '" + _path.string() + "' cannot be read";
    return result;
  }
  // Read up to one byte past the limit, so that an endless file (a device, a pipe) stops there.
  std::string text(kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cuts off the padding a shorter file leaves. A file over the limit keeps kMaxBytes + 1 bytes,
  // just enough for Parse to refuse it.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return Parse(text, _forms, _path.string());
}

}  // namespace Engine
