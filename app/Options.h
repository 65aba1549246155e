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
    // Every log line on stderr, not just warnings, errors and scene loads.
    bool verbose = false;
};

struct OptionsError {
    std::string message;
};

// The longest run `--seconds` and `--frames` take: about eleven days, far past any test or soak.
inline constexpr double kMaxRunSeconds = 1.0e6;
inline constexpr int kMaxRunFrames = 60'000'000;

std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args);
// The short usage lines printed after a bad command line.
std::string Usage();
// `--help`: every option with its meaning, the scenes, the script verbs and the data folder.
std::string Help(const std::vector<std::string>& scenes, const std::string& defaultDataDir);

}  // namespace app
