#pragma once
// Runs a `--script` file: one command per line, `TIME VERB ARGS`, at unscaled game time (1/60 s a frame
// headless), so a pause menu or a result screen shown at time scale 0 can still be tapped.
//   tap PATH | axis NAME VALUE | button NAME down|up | key NAME down|up | touch down|move|up X Y | quit
//   wait-scene NAME
// Blank lines and lines starting with '#' are skipped; an argument with spaces goes in double quotes
// ("Mouse X", "OpenWorld 1"). Parsing is strict: a bad line (unknown verb, key name or scene, a missing
// number, an open quote) is reported with its line number before the run starts.
//
// `wait-scene NAME` holds every later line until that scene is active (at once when it already is). Times after
// it count from the frame the scene was found active, so a script needs no guessed delays across loads; lines
// between two waits run in time order.
// A button name can only be checked once the scene is up: a line pressing a button nothing in the game knows
// stops the script with an error (see `error()`).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

struct ScriptCommand {
    int line = 0;
    double time = 0.0;
    std::string verb;
    std::vector<std::string> args;
};

struct ScriptError {
    int line;
    std::string message;
};

// What each verb does. The program fills these from the input and UI layers; a verb without an action logs.
struct ScriptActions {
    std::function<bool(const std::string& path)> tap;
    std::function<void(const std::string& axis, float value)> axis;
    std::function<void(const std::string& button, bool down)> button;
    // Whether anything in the game reads a button of that name; unset means every name is taken.
    std::function<bool(const std::string& button)> buttonKnown;
    std::function<void(const std::string& key, bool down)> key;
    std::function<void(const std::string& phase, float x, float y)> touch;
    std::function<void()> quit;
};

class ScriptRunner {
public:
    // Either the commands (time order within each wait) or the first bad line. `sceneExists` checks the
    // names given to wait-scene; unset, any name passes.
    static std::variant<std::vector<ScriptCommand>, ScriptError> Parse(
        const std::string& text, const std::function<bool(const std::string&)>& sceneExists = {});

    ScriptRunner(std::vector<ScriptCommand> commands, ScriptActions actions);
    // Runs every command whose time has come; call once per frame with the unscaled game time and the
    // active scene's name.
    void Update(double unscaledTime, std::string_view activeScene);
    bool finished() const { return next_ >= commands_.size() || error_.has_value(); }
    // The line that stopped the script, if one did.
    const std::optional<ScriptError>& error() const { return error_; }
    // The scene a wait-scene line is holding for, or empty.
    const std::string& waitingFor() const { return waitingFor_; }

private:
    void Run(const ScriptCommand& c);

    std::vector<ScriptCommand> commands_;
    ScriptActions actions_;
    std::size_t next_ = 0;
    double segmentStart_ = 0.0;
    std::string waitingFor_;
    std::optional<ScriptError> error_;
};

}  // namespace app
