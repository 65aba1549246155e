#include "app/ScriptRunner.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"

namespace app {

namespace {

std::optional<double> ParseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

bool IsUpDown(const std::string& s) { return s == "down" || s == "up"; }

// Empty when the command is well formed, else what is wrong with it.
std::string Check(const ScriptCommand& c) {
    const auto n = c.args.size();
    if (c.verb == "tap") return n == 1 ? "" : "tap takes one object path";
    if (c.verb == "axis") return n == 2 && ParseNumber(c.args[1]) ? "" : "axis takes a name and a number";
    if (c.verb == "button" || c.verb == "key")
        return n == 2 && IsUpDown(c.args[1]) ? "" : c.verb + " takes a name and down or up";
    if (c.verb == "touch")
        return n == 3 && (c.args[0] == "down" || c.args[0] == "move" || c.args[0] == "up") && ParseNumber(c.args[1]) &&
                       ParseNumber(c.args[2])
                   ? ""
                   : "touch takes down, move or up and two numbers";
    if (c.verb == "quit") return n == 0 ? "" : "quit takes nothing";
    return "unknown verb '" + c.verb + "'";
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> ScriptRunner::Parse(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::istringstream words(raw);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        const auto t = ParseNumber(first);
        if (!t || *t < 0) return ScriptError{lineNo, "a line starts with its time in seconds"};
        c.time = *t;
        if (!(words >> c.verb)) return ScriptError{lineNo, "missing verb"};
        for (std::string w; words >> w;) c.args.push_back(w);
        if (auto problem = Check(c); !problem.empty()) return ScriptError{lineNo, problem};
        commands.push_back(std::move(c));
    }
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return commands;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptActions actions)
    : commands_(std::move(commands)), actions_(std::move(actions)) {}

void ScriptRunner::Update(double gameTime) {
    while (next_ < commands_.size() && commands_[next_].time <= gameTime + 1e-9) Run(commands_[next_++]);
}

void ScriptRunner::Run(const ScriptCommand& c) {
    auto missing = [&] { engine::Debug::LogWarning("script line " + std::to_string(c.line) + ": '" + c.verb +
                                                   "' is not available in this build"); };
    const auto& a = c.args;
    if (c.verb == "tap") {
        if (!actions_.tap) return missing();
        if (!actions_.tap(a[0])) engine::Debug::LogWarning("script line " + std::to_string(c.line) + ": nothing to tap at " + a[0]);
    } else if (c.verb == "axis") {
        if (!actions_.axis) return missing();
        actions_.axis(a[0], static_cast<float>(*ParseNumber(a[1])));
    } else if (c.verb == "button") {
        if (!actions_.button) return missing();
        actions_.button(a[0], a[1] == "down");
    } else if (c.verb == "key") {
        if (!actions_.key) return missing();
        actions_.key(a[0], a[1] == "down");
    } else if (c.verb == "touch") {
        if (!actions_.touch) return missing();
        actions_.touch(a[0], static_cast<float>(*ParseNumber(a[1])), static_cast<float>(*ParseNumber(a[2])));
    } else if (c.verb == "quit") {
        if (actions_.quit) actions_.quit();
    }
}

}  // namespace app
