#pragma once
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

// Runs the game with these options and answers the process exit code.
int RunGame(const Options& options);
// The scenes `--scene` takes, in build order.
std::vector<std::string> SceneNames();
// The `--help` text.
std::string HelpText();

}  // namespace app
