// The tester's data wipe: empties the preference store and recreates the app's own data and
// cache folders empty. It refuses any folder that is empty, relative or a filesystem root, so a
// bad setting can never remove anything else. Depends on the preference store and Application.
#pragma once

#include <string>

namespace VQ_Library::DEBUG {

// Empty when `folder` may be wiped; otherwise why not.
std::string UnsafeWipeReason(const std::string& folder);

// Removes `folder` with its contents and creates it again. False (and an error line naming
// the folder) when it is unsafe or the filesystem refuses.
bool ResetAppFolder(const std::string& folder);

// Deletes every preference (in memory and, once saved, on disk), resets the persistent-data
// and temporary-cache folders and logs "App data cleared!". False when a folder was refused.
bool ClearAppData();

}  // namespace VQ_Library::DEBUG
