// Plays a scenario file against the headless application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tv {
class App;
}

namespace tv::scenario {

// Lets a front end show the application a scenario drives.
class Viewer {
 public:
  virtual ~Viewer() = default;
  // The scenario made a fresh application (start, open), or is about to drop it (null).
  virtual void attach(App* app) = 0;
  // A command has run.
  virtual void refresh() = 0;
  // A message box is shown (a Yes/No question where `asked`), before it is answered.
  virtual void boxShown(const std::string& /*text*/, bool /*asked*/) {}
  // Every command has run and passed; the application is still there.
  virtual void finished() {}
};

// Runs one scenario file in `workDir`. Returns nothing when it passed, otherwise the message
// "FILE:LINE: ..." of its first failed expectation or error.
std::optional<std::string> runScenarioFile(const std::filesystem::path& file,
                                           const std::filesystem::path& workDir,
                                           Viewer* viewer = nullptr);

// Runs the text of a scenario, naming it `label` in messages, shown by `viewer` if given.
std::optional<std::string> runScenarioText(const std::string& text, const std::string& label,
                                           const std::filesystem::path& workDir,
                                           Viewer* viewer = nullptr);

}  // namespace tv::scenario
