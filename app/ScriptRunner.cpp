/*
 * Turns script text into a checked list of commands, then replays it through callbacks as game
 * time advances. Parse splits each line into words, checks them by verb and sorts each stretch
 * that a wait-scene line closes; Update walks the list with one index and Run hands a single
 * command to its action. Run indexes arguments and dereferences parsed numbers without testing
 * them again, so commands that do not come from Parse must meet the same rules. An error set by
 * Run ends the replay.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/KeyNames.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"

namespace app {

namespace {

// Takes only a finite number that fills the whole word: "1.5" passes, "1.5s" leaves a character
// over, and "inf", "nan" or an overflowing "1e999" fails the finite test.
std::optional<double> ParseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsUpDown(const std::string& s) { return s == "down" || s == "up"; }

// Splits a line into words; a double-quoted run is one word (without its quotes). False on an open quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        // The cast keeps isspace defined for bytes above 127, as in UTF-8 names, where a plain
        // char may be negative.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            // Quotes count only at the start of a word, and there is no escape for a quote inside
            // a quoted run. An empty pair gives an empty word, which is why Check tests names for
            // emptiness.
            const auto close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// Empty when the command is well formed, else what is wrong with it.
std::string Check(const ScriptCommand& c, const std::function<bool(const std::string&)>& sceneExists) {
    // The count leaves out the time and the verb, which Parse has already taken off the line.
    const auto n = c.args.size();
    if (c.verb == "tap") return n == 1 && !c.args[0].empty() ? "" : "tap takes one object path";
    if (c.verb == "axis")
        return n == 2 && !c.args[0].empty() && ParseNumber(c.args[1]) ? "" : "axis takes a name and a number";
    if (c.verb == "button")
        return n == 2 && !c.args[0].empty() && IsUpDown(c.args[1]) ? "" : "button takes a name and down or up";
    if (c.verb == "key") {
        if (n != 2 || !IsUpDown(c.args[1])) return "key takes a name and down or up";
        if (!KeyCodeFromName(c.args[0]))
            return "no key named '" + c.args[0] + "' (names are like Space, W, LeftArrow, Alpha1, Mouse0)";
        return "";
    }
    if (c.verb == "touch")
        return n == 3 && (c.args[0] == "down" || c.args[0] == "move" || c.args[0] == "up") && ParseNumber(c.args[1]) &&
                       ParseNumber(c.args[2])
                   ? ""
                   : "touch takes down, move or up and two numbers";
    if (c.verb == "wait-scene") {
        if (n != 1 || c.args[0].empty()) return "wait-scene takes one scene name (in quotes when it has spaces)";
        if (sceneExists && !sceneExists(c.args[0])) return "no scene named '" + c.args[0] + "'";
        return "";
    }
    if (c.verb == "focus")
        return n == 1 && (c.args[0] == "in" || c.args[0] == "out") ? "" : "focus takes in or out";
    if (c.verb == "quit") return n == 0 ? "" : "quit takes nothing";
    return "unknown verb '" + c.verb + "'";
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> ScriptRunner::Parse(
    const std::string& text, const std::function<bool(const std::string&)>& sceneExists) {
    std::vector<ScriptCommand> commands;
    // Index of the first command after the latest wait-scene. Sorting starts here, so a line after
    // a wait can't move ahead of it: times 0.5, 0.2, wait-scene at 1, then 0.1 run as 0.2, 0.5,
    // the wait, 0.1.
    std::size_t segmentBegin = 0;
    auto sortSegment = [&] {
        // The sort must be stable: a key's down and up given the same time have to arrive in the
        // order they were written.
        std::stable_sort(commands.begin() + static_cast<std::ptrdiff_t>(segmentBegin), commands.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    };
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        const auto eol = text.find('\n', pos);
        std::string raw = text.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
        pos = eol == std::string::npos ? text.size() : eol + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> words;
        if (!SplitWords(raw, words)) return ScriptError{lineNo, "a double quote is not closed"};
        // A first word that is empty (a pair of quotes) gives the null terminator here, so it goes
        // on to the time check and is refused there.
        if (words.empty() || words[0][0] == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        const auto t = ParseNumber(words[0]);
        if (!t || *t < 0) return ScriptError{lineNo, "a line starts with its time in seconds"};
        c.time = *t;
        if (words.size() < 2) return ScriptError{lineNo, "missing verb"};
        c.verb = words[1];
        c.args.assign(words.begin() + 2, words.end());
        if (auto problem = Check(c, sceneExists); !problem.empty()) return ScriptError{lineNo, problem};
        // Read before the move below, after which the verb can no longer be relied on.
        const bool barrier = c.verb == "wait-scene";
        commands.push_back(std::move(c));
        if (barrier) {
            // The wait itself runs in time order with the lines before it; everything after waits for it.
            sortSegment();
            segmentBegin = commands.size();
        }
    }
    sortSegment();
    return commands;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptActions actions)
    : commands_(std::move(commands)), actions_(std::move(actions)) {}

// Runs as many commands as are due in one call, so a long frame catches up instead of spreading
// the backlog over later frames.
void ScriptRunner::Update(double unscaledTime, std::string_view activeScene) {
    while (!finished()) {
        const ScriptCommand& c = commands_[next_];
        if (!waitingFor_.empty()) {
            // The index still points at the wait-scene line, so the next call comes back to this
            // test.
            if (activeScene != waitingFor_) return;
            waitingFor_.clear();
            // Later times count from here: with the scene found at 12.4, a line timed 0.5 runs at
            // 12.9.
            segmentStart_ = unscaledTime;
            ++next_;
            continue;
        }
        // The small tolerance covers rounding in summed frame times, which could leave a command
        // due at 1.0 waiting one more frame. Returning at the first command not yet due is enough
        // because the stretch is sorted.
        if (c.time + segmentStart_ > unscaledTime + 1e-9) return;
        if (c.verb == "wait-scene") {
            // The index stays put and the loop goes round again, so a scene that is already active
            // is passed within this same call.
            waitingFor_ = c.args[0];
            continue;
        }
        // The index moves on before the command runs, so finished() is already true while the last
        // command's action executes.
        Run(commands_[next_++]);
    }
}

void ScriptRunner::Run(const ScriptCommand& c) {
    const std::string where = "[script] line " + std::to_string(c.line);
    auto missing = [&] { engine::Debug::LogWarning(where + ": '" + c.verb + "' is not available in this build"); };
    const auto& a = c.args;
    if (c.verb == "tap") {
        if (!actions_.tap) return missing();
        if (!actions_.tap(a[0])) engine::Debug::LogWarning(where + ": nothing to tap at " + a[0]);
    } else if (c.verb == "axis") {
        if (!actions_.axis) return missing();
        actions_.axis(a[0], static_cast<float>(*ParseNumber(a[1])));
    } else if (c.verb == "button") {
        // Asked before the action is looked up, so an unknown name stops the script even when no
        // button action is set. Setting error_ makes finished() true, and Update's loop leaves the
        // remaining commands unrun.
        if (actions_.buttonKnown && !actions_.buttonKnown(a[0])) {
            error_ = ScriptError{c.line, "no button named '" + a[0] + "' in this scene"};
            return;
        }
        if (!actions_.button) return missing();
        actions_.button(a[0], a[1] == "down");
    } else if (c.verb == "key") {
        if (!actions_.key) return missing();
        actions_.key(a[0], a[1] == "down");
    } else if (c.verb == "touch") {
        if (!actions_.touch) return missing();
        actions_.touch(a[0], static_cast<float>(*ParseNumber(a[1])), static_cast<float>(*ParseNumber(a[2])));
    } else if (c.verb == "focus") {
        // Focus goes straight to the engine and not through an action, so it has no unavailable
        // case.
        engine::Application::SetFocused(a[0] == "in");
    } else if (c.verb == "quit") {
        if (actions_.quit) actions_.quit();
    }
}

}  // namespace app
