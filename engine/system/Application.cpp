/*
 * Holds the process-wide answers to what app and device the game runs on, in one lazily built
 * AppState behind one mutex. Getters lock it and return copies, setters lock it and overwrite, so
 * no caller keeps a reference into shared state. The folder getters also create the folder, after
 * the lock is released. Quit records the request and passes it to whatever handler is installed;
 * nothing here ends the process. Reset restores the starting values and is handed to ProcessReset
 * at the end.
 */
#include "engine/system/Application.h"

#include <filesystem>
#include <mutex>

#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace fs = std::filesystem;

namespace {

std::string DefaultRoot() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    // The error_code overload returns an empty path instead of throwing, so the fallback is needed
    // to keep the root absolute.
    if (ec) tmp = "/tmp";
    return (tmp / "herocity").string();
}

struct AppState {
    std::mutex mutex;
    DevicePlatform platform = DevicePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "com.herocity.game";
    std::string productName = "herocity";
    std::string dataPath, persistentPath, cachePath;
    NetworkAccess reachability = NetworkAccess::LocalNetwork;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int exitCode = 0;
    std::function<void(int)> quitHandler;

    // The folders derive from the root, so they are filled in here instead of by member
    // initialisers. SetRoot takes no lock: later callers must already hold the mutex.
    AppState() { SetRoot(DefaultRoot()); }
    void SetRoot(const std::string& root) {
        dataPath = (fs::path(root) / "data").string();
        persistentPath = (fs::path(root) / "persistent").string();
        cachePath = (fs::path(root) / "cache").string();
    }
};

// A function-local static is built on first use, exactly once even with several threads, so it
// also works for callers that run during static initialisation.
AppState& A() {
    static AppState state;
    return state;
}

// An existing folder is no error. On failure the path is still returned and only the log tells, so
// callers must expect later file operations to fail. Call it without holding the mutex, which
// keeps disk work and logging outside the lock.
std::string Ensure(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Debug::LogError("Application: cannot create folder {}: {}", path, ec.message());
    return path;
}

}  // namespace

const char* ToString(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::Android:
            return "Android";
        case DevicePlatform::IPhone:
            return "IPhone";
        case DevicePlatform::Linux:
            return "Linux";
        case DevicePlatform::Windows:
            return "Windows";
        case DevicePlatform::WindowsEditing:
            return "WindowsEditing";
        case DevicePlatform::LinuxEditing:
            return "LinuxEditing";
    }
    // Reached only by a value cast from outside the enum. With no default label, compilers can
    // warn when a new platform lacks a case.
    return "Unknown";
}

DevicePlatform Application::platform() {
    std::lock_guard lock(A().mutex);
    return A().platform;
}

std::string Application::platformName() {
    // platform() takes the lock itself; locking here as well would deadlock, since std::mutex is
    // not recursive.
    return ToString(platform());
}

std::string Application::version() {
    std::lock_guard lock(A().mutex);
    return A().version;
}

std::string Application::identifier() {
    std::lock_guard lock(A().mutex);
    return A().identifier;
}

std::string Application::productName() {
    std::lock_guard lock(A().mutex);
    return A().productName;
}

bool Application::isMobilePlatform() {
    // Read once, so both comparisons see the same value even if another thread calls SetPlatform
    // in between.
    auto p = platform();
    return p == DevicePlatform::Android || p == DevicePlatform::IPhone;
}

std::string Application::dataPath() {
    std::string p;
    {
        std::lock_guard lock(A().mutex);
        p = A().dataPath;
    }
    return Ensure(p);
}

std::string Application::persistentDataPath() {
    std::string p;
    {
        std::lock_guard lock(A().mutex);
        p = A().persistentPath;
    }
    return Ensure(p);
}

std::string Application::temporaryCachePath() {
    std::string p;
    {
        std::lock_guard lock(A().mutex);
        p = A().cachePath;
    }
    return Ensure(p);
}

NetworkAccess Application::internetReachability() {
    std::lock_guard lock(A().mutex);
    return A().reachability;
}

void Application::OpenURL(const std::string& url) {
    std::lock_guard lock(A().mutex);
    // Repeated URLs are kept, in call order, until Reset.
    A().openedUrls.push_back(url);
}

std::vector<std::string> Application::OpenedURLs() {
    std::lock_guard lock(A().mutex);
    return A().openedUrls;
}

void Application::Quit(int exitCode) {
    std::function<void(int)> handler;
    {
        std::lock_guard lock(A().mutex);
        A().quitRequested = true;
        A().exitCode = exitCode;
        // The handler is copied under the lock and run after it, so it may call back into
        // Application, for example QuitExitCode, without deadlocking. The request is stored first,
        // so the handler already sees it. Each further call overwrites the exit code and runs the
        // handler again, on the calling thread.
        handler = A().quitHandler;
    }
    if (handler) handler(exitCode);
}

bool Application::QuitRequested() {
    std::lock_guard lock(A().mutex);
    return A().quitRequested;
}

int Application::QuitExitCode() {
    std::lock_guard lock(A().mutex);
    return A().exitCode;
}

void Application::SetQuitHandler(std::function<void(int)> handler) {
    std::lock_guard lock(A().mutex);
    // An empty function removes the handler. A Quit made earlier is not replayed to a new one.
    A().quitHandler = std::move(handler);
}

void Application::SetPlatform(DevicePlatform platform) {
    std::lock_guard lock(A().mutex);
    A().platform = platform;
}

void Application::SetVersion(const std::string& version) {
    std::lock_guard lock(A().mutex);
    A().version = version;
}

void Application::SetIdentifier(const std::string& identifier) {
    std::lock_guard lock(A().mutex);
    A().identifier = identifier;
}

void Application::SetProductName(const std::string& name) {
    std::lock_guard lock(A().mutex);
    A().productName = name;
}

void Application::SetRootPath(const std::string& root) {
    std::lock_guard lock(A().mutex);
    // Replaces all three folders, including any set singly, so call this before the single-folder
    // setters. Root "/x" gives "/x/data", "/x/persistent" and "/x/cache"; none is created until
    // its getter runs.
    A().SetRoot(root);
}

void Application::SetDataPath(const std::string& path) {
    std::lock_guard lock(A().mutex);
    A().dataPath = path;
}

void Application::SetPersistentDataPath(const std::string& path) {
    std::lock_guard lock(A().mutex);
    A().persistentPath = path;
}

void Application::SetTemporaryCachePath(const std::string& path) {
    std::lock_guard lock(A().mutex);
    A().cachePath = path;
}

void Application::SetInternetReachability(NetworkAccess reachability) {
    std::lock_guard lock(A().mutex);
    A().reachability = reachability;
}

void Application::Reset() {
    std::lock_guard lock(A().mutex);
    // These values repeat the AppState initialisers; change both together, or a reset process will
    // differ from a fresh one.
    AppState& a = A();
    a.platform = DevicePlatform::Android;
    a.version = "1.0.0";
    a.identifier = "com.herocity.game";
    a.productName = "herocity";
    a.SetRoot(DefaultRoot());
    a.reachability = NetworkAccess::LocalNetwork;
    a.openedUrls.clear();
    a.quitRequested = false;
    a.exitCode = 0;
    a.quitHandler = nullptr;
}

namespace {
const ProcessReset::Entry kProcessReset{"Application", Application::Reset};
}  // namespace
