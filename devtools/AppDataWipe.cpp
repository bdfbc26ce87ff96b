#include "devtools/AppDataWipe.h"

#include <filesystem>
#include <system_error>

#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"

namespace fs = std::filesystem;

namespace VQ_Library::DEBUG {

std::string UnsafeWipeReason(const std::string& folder) {
    if (folder.empty()) return "the path is empty";
    const fs::path p = fs::path(folder).lexically_normal();
    if (!p.is_absolute()) return "the path is relative";
    if (p == p.root_path() || p.relative_path().empty() || p.relative_path() == ".")
        return "the path is a filesystem root";
    return "";
}

bool ResetAppFolder(const std::string& folder) {
    if (const std::string why = UnsafeWipeReason(folder); !why.empty()) {
        Debug::LogError("ClearData: refused to wipe \"{}\": {}", folder, why);
        return false;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder, ec))) fs::remove_all(folder, ec);
    if (!ec) fs::create_directories(folder, ec);
    if (ec) {
        Debug::LogError("ClearData: cannot reset \"{}\": {}", folder, ec.message());
        return false;
    }
    return true;
}

bool ClearAppData() {
    Preferences::DeleteAll();
    const bool data = ResetAppFolder(Application::persistentDataPath());
    const bool cache = ResetAppFolder(Application::temporaryCachePath());
    // Saved after the folders are back, so the emptied store is what the disk holds.
    Preferences::Save();
    Debug::Log("App data cleared!");
    Debug::Log("Restart the app to apply the wipe");
    return data && cache;
}

}  // namespace VQ_Library::DEBUG
