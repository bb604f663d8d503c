// talveron-scenario [--dir DIR] FILE...: plays scenario files against the headless game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenario_runner.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<std::string> files;
  std::optional<fs::path> dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      files.clear();
      break;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: talveron-scenario [--dir DIR] FILE...\n");
    return 2;
  }
  int passed = 0;
  int failed = 0;
  for (const auto& file : files) {
    fs::path workDir;
    if (dir) {
      fs::create_directories(*dir);
      workDir = *dir;
    } else {
      std::string pattern = (fs::temp_directory_path() / "talveron-scenario.XXXXXX").string();
      if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "%s:0: cannot make a working directory\n", file.c_str());
        return 1;
      }
      workDir = pattern;
    }
    const auto failure = tv::scenario::runScenarioFile(file, fs::absolute(workDir));
    if (!dir) fs::remove_all(workDir);
    if (failure) {
      std::printf("%s\n", failure->c_str());
      ++failed;
    } else {
      ++passed;
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
