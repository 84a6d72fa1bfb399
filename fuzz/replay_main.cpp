// Replays fuzz inputs through a target built with the normal compiler: each argument is a file or
// a folder of files (read in name order). Exits non-zero when no input was found, so that a wrong
// corpus path does not pass silently; a crashing input crashes the replay as it would the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size);
// Optional, as with libFuzzer.
extern "C" int LLVMFuzzerInitialize(int* _argc, char*** _argv) __attribute__((weak));

namespace {

std::vector<std::filesystem::path> Inputs(const std::filesystem::path& _arg) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  if (std::filesystem::is_directory(_arg, ec)) {
    for (const auto& entry : std::filesystem::directory_iterator(_arg, ec))
      if (entry.is_regular_file()) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
  } else if (std::filesystem::is_regular_file(_arg, ec)) {
    out.push_back(_arg);
  }
  return out;
}

}  // namespace

int main(int _argc, char** _argv) {
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&_argc, &_argv);
  int replayed = 0;
  for (int i = 1; i < _argc; ++i) {
    for (const auto& path : Inputs(_argv[i])) {
      std::ifstream in(path, std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::fprintf(stderr, "replay %s (%zu bytes)\n", path.c_str(), bytes.size());
      // A copy of exactly the input's size, so that a read past its end is caught by the sanitizers.
      std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
      LLVMFuzzerTestOneInput(data.data(), data.size());
      ++replayed;
    }
  }
  if (replayed == 0) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  std::fprintf(stderr, "%d inputs replayed\n", replayed);
  return 0;
}
