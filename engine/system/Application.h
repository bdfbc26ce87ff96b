// The app and device as the game sees them: platform, version, identifier, data folders,
// network reachability, OpenURL and Quit (both recorded). Settable by the runner and tests;
// thread-safe. Depends on nothing but the standard library.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class DevicePlatform {
    Android,
    IPhone,
    Linux,
    Windows,
    WindowsEditing,
    LinuxEditing,
};

enum class NetworkAccess {
    Offline = 0,
    MobileData = 1,
    LocalNetwork = 2,
};

class Application {
public:
    // Android unless set otherwise: the game takes its phone paths on the simulated device.
    static DevicePlatform platform();
    static std::string platformName();  // "Android", "Linux", ...
    static std::string version();       // "1.0.0" unless set
    static std::string identifier();    // "com.herocity.game" unless set
    static std::string productName();   // "herocity" unless set
    static bool isEditor() { return false; }
    static bool isMobilePlatform();

    // Folders under a root (default: <temp>/herocity): data, persistent, cache. Each is created
    // when first asked for.
    static std::string dataPath();
    static std::string persistentDataPath();
    static std::string temporaryCachePath();

    static NetworkAccess internetReachability();

    // Recorded, never opened.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedURLs();
    // Recorded; the handler (set by the engine core) decides how the run stops.
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int QuitExitCode();
    static void SetQuitHandler(std::function<void(int exitCode)> handler);

    static void SetPlatform(DevicePlatform platform);
    static void SetVersion(const std::string& version);
    static void SetIdentifier(const std::string& identifier);
    static void SetProductName(const std::string& name);
    static void SetRootPath(const std::string& root);  // sets all three folders under root
    static void SetDataPath(const std::string& path);
    static void SetPersistentDataPath(const std::string& path);
    static void SetTemporaryCachePath(const std::string& path);
    static void SetInternetReachability(NetworkAccess reachability);
    // Everything back to the defaults; the recorded URLs and quit request are cleared.
    static void Reset();
};

const char* ToString(DevicePlatform platform);
