// libFuzzer target for the save-file loader: any bytes in tv_data either load into a valid
// record or are refused with the load-failure box, and the file is never written.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "screens/registry.h"
#include "script_services.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace {

namespace fs = std::filesystem;

const fs::path& workDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "tv-fuzz.XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto parsed = tv::parseSaveFile(bytes);
  if (parsed) {
    // A loaded record is whole: it saves and reads back unchanged.
    const tv::FillerSource fillers = [](int n) { return n; };
    const auto text = tv::formatSaveFile(*parsed, fillers);
    if (!text || tv::parseSaveFile(*text) != parsed) std::abort();
  }

  const fs::path file = workDir() / tv::kSaveFileName;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
  random.setDefault(1);
  tv::App app({dialogs, random, tv::saveFolder(workDir())}, tv::gameScreens());
  app.start();
  app.click(app.front()->id(), "ボタンcontinue");
  const bool refused = dialogs.latest() == std::string(tv::kLoadFailedText);
  if (refused != !parsed) std::abort();
  if (refused && (dialogs.shown() != 1 || !app.ended())) std::abort();
  if (readFile(file) != bytes) std::abort();
  return 0;
}
