/*
 * Parses the command line and runs the game: a bad option prints the error with the usage and
 * exits with 2, help exits with 0, otherwise RunGame's result is the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseOptions(args);
    if (auto* err = std::get_if<app::OptionsError>(&parsed)) {
        std::fprintf(stderr, "rooftop: %s\n%s", err->message.c_str(), app::Usage().c_str());
        return 2;
    }
    const auto& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::printf("%s", app::HelpText().c_str());
        return 0;
    }
    return app::RunGame(options);
}
