#pragma once
#include "app/Options.h"

namespace app {

// Runs the game with these options and answers the process exit code.
int RunGame(const Options& options);

}  // namespace app
