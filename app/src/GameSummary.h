// The game's lines of the run summary: each contributor reads one part of the game's state
// at the end of the run. Add a contributor here when a part of the game has something to
// report. Depends on the engine's preferences (and later the game's own classes).
#pragma once

#include <vector>

#include "app/src/RunSummary.h"

namespace app {

// In the order their lines appear.
const std::vector<SummaryContributor>& GameSummaryContributors();

}  // namespace app
