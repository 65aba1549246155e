#include "app/Options.h"

#include <cmath>
#include <cstdlib>

namespace app {

namespace {
std::optional<double> Number(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

std::string Usage() {
    return "usage: rooftop [--headless] [--data-dir DIR] [--scene NAME] [--seconds N | --frames N] [--seed N]\n"
           "               [--city-seed N] [--device FILE] [--offline] [--script FILE] [--dump-state FILE]\n"
           "               [--screenshot FILE] [--size WxH] [--fullscreen] [--vsync]\n";
}

std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        else if (a == "--data-dir") { if (!value(o.dataDir)) return OptionsError{a + " needs a folder"}; }
        else if (a == "--scene") { if (!value(o.scene)) return OptionsError{a + " needs a scene name"}; }
        else if (a == "--device") { if (!value(o.deviceFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--script") { if (!value(o.scriptFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--dump-state") { if (!value(o.dumpStateFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--screenshot") { if (!value(o.screenshotFile)) return OptionsError{a + " needs a file"}; }
        else if (a == "--seconds") {
            auto n = value(v) ? Number(v) : std::nullopt;
            if (!n || *n < 0) return OptionsError{"--seconds needs a number of seconds"};
            o.seconds = *n;
        } else if (a == "--frames") {
            auto n = value(v) ? Number(v) : std::nullopt;
            if (!n || *n < 0 || *n != static_cast<int>(*n)) return OptionsError{"--frames needs a whole number"};
            o.frames = static_cast<int>(*n);
        } else if (a == "--seed") {
            auto n = value(v) ? Number(v) : std::nullopt;
            if (!n || *n != static_cast<int>(*n)) return OptionsError{"--seed needs a whole number"};
            o.seed = static_cast<int>(*n);
        } else if (a == "--city-seed") {
            auto n = value(v) ? Number(v) : std::nullopt;
            if (!n || *n != std::floor(*n) || *n < -2147483648.0 || *n > 2147483647.0)
                return OptionsError{"--city-seed needs a whole number"};
            o.citySeed = static_cast<int>(*n);
        } else if (a == "--size") {
            if (!value(v)) return OptionsError{"--size needs WxH"};
            const auto x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : Number(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : Number(v.substr(x + 1));
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) return OptionsError{"--size needs WxH, e.g. 1280x720"};
            o.width = static_cast<int>(*w);
            o.height = static_cast<int>(*h);
        } else {
            return OptionsError{"unknown option " + a};
        }
    }
    return o;
}

}  // namespace app
