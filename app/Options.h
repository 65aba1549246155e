#pragma once
// Command line of the `rooftop` program.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string scene;
    std::optional<double> seconds;
    std::optional<int> frames;
    std::optional<int> seed;
    // Overrides the seed of the generated city ("--seed" seeds the game's random numbers).
    std::optional<int> citySeed;
    std::string deviceFile;
    bool offline = false;
    std::string scriptFile;
    std::string dumpStateFile;
    // Window only.
    std::string screenshotFile;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = false;
    bool help = false;
};

struct OptionsError {
    std::string message;
};

std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
