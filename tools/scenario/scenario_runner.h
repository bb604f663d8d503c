// Plays a scenario file against the headless application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tv::scenario {

// Runs one scenario file in `workDir`. Returns nothing when it passed, otherwise the message
// "FILE:LINE: ..." of its first failed expectation or error.
std::optional<std::string> runScenarioFile(const std::filesystem::path& file,
                                           const std::filesystem::path& workDir);

// Runs the text of a scenario, naming it `label` in messages.
std::optional<std::string> runScenarioText(const std::string& text, const std::string& label,
                                           const std::filesystem::path& workDir);

}  // namespace tv::scenario
