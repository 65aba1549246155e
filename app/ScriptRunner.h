#pragma once
// Runs a `--script` file: one command per line, `TIME VERB ARGS`, at scaled game time.
//   tap PATH | axis NAME VALUE | button NAME down|up | key NAME down|up | touch down|move|up X Y | quit
// Blank lines and lines starting with '#' are skipped. Parsing is strict: a bad line is reported with its line
// number before the run starts.
#include <functional>
#include <optional>
#include <variant>
#include <string>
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
    std::function<void(const std::string& key, bool down)> key;
    std::function<void(const std::string& phase, float x, float y)> touch;
    std::function<void()> quit;
};

class ScriptRunner {
public:
    // Either the commands in time order or the first bad line.
    static std::variant<std::vector<ScriptCommand>, ScriptError> Parse(const std::string& text);

    ScriptRunner(std::vector<ScriptCommand> commands, ScriptActions actions);
    // Runs every command whose time has come; call once per frame with the scaled game time.
    void Update(double gameTime);
    bool finished() const { return next_ >= commands_.size(); }

private:
    void Run(const ScriptCommand& c);

    std::vector<ScriptCommand> commands_;
    ScriptActions actions_;
    std::size_t next_ = 0;
};

}  // namespace app
