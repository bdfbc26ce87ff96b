// The gate of every developer tool: the panel, its toggles and openers exist only in builds whose
// set-up component has isDebug or isHack. Depends on VQ_SETUP.
#pragma once

namespace VQ_Library::DEBUG {

// True when the set-up component exists and has isDebug or isHack set.
bool IsDebugBuild();

// When this is not a debug build: logs "{who} removed: not a debug build", and answers true so
// that the caller destroys its object.
bool RemoveOutsideDebugBuild(const char* who);

}  // namespace VQ_Library::DEBUG
