#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace Zarvo::Sim {

// One side of `zarvo-sim --compare A B`: a content folder or a remote configuration file.
struct CompareSide {
  std::string m_Name;            // "A" or "B"
  std::filesystem::path m_Path;  // as given
  std::filesystem::path m_Out;   // its runs' folder below the output folder

  // The flags that make a run play this side ("--content-dir DIR" or "--remote-config FILE");
  // empty, with the reason, when the path is neither.
  std::vector<std::string> Flags(std::string& _error) const;
  // "A (content)", as the charts and the table name it.
  std::string Label() const;
};

// compare.json: both summaries with what each side played.
Engine::Json Comparison(const std::vector<CompareSide>& _sides, const std::vector<Engine::Json>& _summaries);
// The targets side by side: each target's range and the runs' values of A, then of B.
void PrintComparison(std::FILE* _out, const std::vector<CompareSide>& _sides, const std::vector<Engine::Json>& _summaries);

}  // namespace Zarvo::Sim
