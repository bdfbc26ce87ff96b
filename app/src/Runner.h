// The runner: checks the command line and input files, boots the engine with the content's
// first scene and the simulated services, plays the scenario and prints the summary.
// Depends on every layer below app/.
#pragma once

#include "app/src/RunOptions.h"

namespace app {

// Exit codes of `herocity`.
constexpr int kExitOk = 0;
constexpr int kExitScenarioFailed = 1;
constexpr int kExitBadInput = 2;

// The whole program: command line to exit code.
int Main(int argc, const char* const* argv);

}  // namespace app
