/*
 * Turns the command line into an Options value or the message of the first error, and builds the
 * usage and help texts. ParseOptions walks the arguments once from left to right; options with a
 * value take the next argument through a local helper, and numeric ones pass that text through
 * Number before their own range checks. Options are not checked against each other, and a repeated
 * one simply overwrites what the earlier one stored.
 */
#include "app/Options.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/math/Saturate.h"

namespace app {

namespace {
// Accepts the text only if strtod consumes it to the last character, so "12abc" and the empty
// string give nothing while "1e3" gives 1000. strtod also takes "inf" and "nan", which is why
// --seconds, --frames and --seed test isfinite.
std::optional<double> Number(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

// Huge counts saturate (casting them to int would be undefined), with a line saying so.
int WholeNumber(const char* option, double n) {
    // Expects a number without a fraction; then the cast changes the value only when it is out of
    // range, and the comparison catches that. 3000000000 becomes 2147483647 with a warning.
    const int whole = engine::math::SaturatingCast<int>(n);
    if (static_cast<double>(whole) != n)
        engine::Debug::LogWarning("[app] " + std::string(option) + " " + std::to_string(n) + " is out of range; using " +
                                  std::to_string(whole));
    return whole;
}
}  // namespace

std::string Usage() {
    return "usage: rooftop [--headless] [--data-dir DIR] [--scene NAME] [--seconds N | --frames N] [--seed N]\n"
           "               [--city-seed N] [--device FILE] [--offline] [--script FILE] [--dump-state FILE]\n"
           "               [--screenshot FILE] [--size WxH] [--fullscreen] [--vsync] [--verbose] [--help]\n";
}

// Only the scene names and the data folder are filled in at run time. The option list is written
// by hand here and in Usage(), so a new option has to be added to both as well as to ParseOptions.
std::string Help(const std::vector<std::string>& scenes, const std::string& defaultDataDir) {
    std::string out = Usage();
    out += "\n"
           "options:\n"
           "  --headless         no window; frames advance a fixed 1/60 s, so runs are reproducible;\n"
           "                     without --seconds, --frames or a script's quit it runs until SIGINT or SIGTERM\n"
           "  --data-dir DIR     folder for preferences and save files (must be writable)\n"
           "  --scene NAME       start in that scene instead of the first one\n"
           "  --seconds N        run N seconds of game time, then quit cleanly (saving); times a screenshot\n"
           "  --frames N         run N frames, then quit cleanly (saving)\n"
           "  --seed N           seed the random numbers (headless runs use 0 unless given)\n"
           "  --city-seed N      generate the city of \"OpenWorld 1\" from this seed instead of its asset's\n"
           "  --device FILE      a JSON device profile (memory, battery, temperature, network, orientation, size)\n"
           "  --offline          the device has no network (no ads load)\n"
           "  --script FILE      run the lines of a script (verbs below); a bad line exits 2\n"
           "  --dump-state FILE  at exit, write the state of the run as JSON\n"
           "  --screenshot FILE  save a PNG of the last frame (window only); a failed write exits 1\n"
           "  --size WxH         window size in pixels (default 1280x720)\n"
           "  --fullscreen       fill the screen\n"
           "  --vsync            wait for the display's refresh\n"
           "  --verbose          print every log line (default: warnings, errors and scene loads)\n"
           "  --help             this text\n"
           "\n"
           "SIGINT or SIGTERM quits cleanly (saving, then the state dump); a second one ends the program at once.\n"
           "\n"
           "scenes:\n";
    for (const auto& scene : scenes) out += "  " + scene + "\n";
    out += "\n"
           "script lines are TIME VERB ARGS, TIME in seconds of unscaled game time:\n"
           "  tap PATH | axis NAME VALUE | button NAME down|up | key NAME down|up | touch down|move|up X Y\n"
           "  wait-scene NAME | quit\n"
           "example:\n"
           "  0 wait-scene \"OpenWorld 1\"\n"
           "  1 tap GameplayCanvas/PauseButton\n"
           "  2 tap HUD/Pause/Resume\n"
           "  3 quit\n"
           "\n"
           "data folder: " + defaultDataDir + " ($XDG_DATA_HOME/rooftop, else ~/.local/share/rooftop)\n";
    return out;
}

std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Stepping `i` here makes the loop skip the value. The next argument is taken whatever it
        // looks like, so `--scene --offline` names a scene "--offline"; false means that the list
        // has ended.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--vsync") o.vsync = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--data-dir") { if (!value(o.dataDir) || o.dataDir.empty()) return OptionsError{a + " needs a folder"}; }
        else if (a == "--scene") { if (!value(o.scene)) return OptionsError{a + " needs a scene name"}; }
        else if (a == "--device") { if (!value(o.deviceFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--script") { if (!value(o.scriptFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--dump-state") { if (!value(o.dumpStateFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--screenshot") { if (!value(o.screenshotFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--seconds") {
            // A missing value and text that is no number both end up as nullopt and so share one
            // error message.
            auto n = value(v) ? Number(v) : std::nullopt;
            if (!n || !std::isfinite(*n) || *n < 0 || *n > kMaxRunSeconds)
                return OptionsError{"--seconds needs a number of seconds from 0 to " +
                                    std::to_string(static_cast<long>(kMaxRunSeconds))};
            o.seconds = *n;
        } else if (a == "--frames") {
            // The whole-number test compares the value with itself cast to int: 2.5 becomes 2 and
            // is refused, 1e3 passes as 1000.
            auto n = value(v) ? Number(v) : std::nullopt;
            // Range first: the whole-number check casts.
            if (!n || !std::isfinite(*n) || *n < 0 || *n > kMaxRunFrames || *n != static_cast<int>(*n))
                return OptionsError{"--frames needs a whole number from 0 to " + std::to_string(kMaxRunFrames)};
            o.frames = static_cast<int>(*n);
        } else if (a == "--seed") {
            auto n = value(v) ? Number(v) : std::nullopt;
            // Equal to its own trunc means no fraction, whatever the size; numbers beyond int are
            // left for WholeNumber to saturate.
            if (!n || !std::isfinite(*n) || std::trunc(*n) != *n) return OptionsError{"--seed needs a whole number"};
            o.seed = WholeNumber("--seed", *n);
        } else if (a == "--city-seed") {
            auto n = value(v) ? Number(v) : std::nullopt;
            // Unlike --seed, a value outside int is refused, which keeps the cast below defined.
            // NaN fails the floor comparison, since it never equals itself, and infinity fails the
            // range.
            if (!n || *n != std::floor(*n) || *n < -2147483648.0 || *n > 2147483647.0)
                return OptionsError{"--city-seed needs a whole number"};
            o.citySeed = static_cast<int>(*n);
        } else if (a == "--size") {
            if (!value(v)) return OptionsError{"--size needs WxH"};
            // Splits at the first 'x': 800x600 gives 800 and 600. Without an 'x' both halves stay
            // empty and the check below refuses them.
            const auto x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : Number(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : Number(v.substr(x + 1));
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) return OptionsError{"--size needs WxH, e.g. 1280x720"};
            o.width = static_cast<int>(*w);
            o.height = static_cast<int>(*h);
        } else {
            // Stray words land here too, since there are no positional arguments.
            return OptionsError{"unknown option " + a};
        }
    }
    return o;
}

}  // namespace app
