/*
 * Checks the process-wide settings of Application and Screen, the data folders, and the recording
 * of opened URLs and quit requests. The state is static and outlives a test, so tests that depend
 * on starting values call Reset first. Quitting is observed through a handler and through the
 * recorded exit code, while the test process keeps running.
 */
#include "engine/system/Application.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/system/Screen.h"

namespace fs = std::filesystem;

namespace {

TEST(Application, DefaultsAndSettings) {
    Application::Reset();
    EXPECT_EQ(Application::platform(), DevicePlatform::Android);
    EXPECT_EQ(Application::platformName(), "Android");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::version().empty());
    EXPECT_FALSE(Application::identifier().empty());
    EXPECT_EQ(Application::internetReachability(), NetworkAccess::LocalNetwork);
    Application::SetPlatform(DevicePlatform::Linux);
    Application::SetVersion("2.3.4");
    Application::SetInternetReachability(NetworkAccess::Offline);
    EXPECT_EQ(Application::platformName(), "Linux");
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::internetReachability(), NetworkAccess::Offline);
    Screen::SetResolution(1080, 2400);
    Screen::SetDpi(300);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2400);
    EXPECT_EQ(Screen::dpi(), 300.0f);
}

TEST(Application, FoldersLiveUnderTheRootAndExist) {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("app-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Application::SetRootPath(root.string());
    std::string persistent = Application::persistentDataPath();
    std::string cache = Application::temporaryCachePath();
    // The persistent folder must sit directly under the root. A trailing slash in the returned
    // path would fail here too, as parent_path would then give the folder itself.
    EXPECT_EQ(fs::path(persistent).parent_path(), root);
    EXPECT_NE(persistent, cache);
    EXPECT_NE(persistent, Application::dataPath());
    // Nothing in this test creates the folders, so they must exist by the time the path getters
    // have returned.
    EXPECT_TRUE(fs::is_directory(persistent));
    EXPECT_TRUE(fs::is_directory(cache));
    fs::remove_all(root);
}

TEST(Application, OpenUrlAndQuitAreRecorded) {
    Application::Reset();
    Application::OpenURL("market://details?id=x");
    Application::OpenURL("https://example.invalid/privacy");
    EXPECT_EQ(
        Application::OpenedURLs(),
        (std::vector<std::string>{"market://details?id=x", "https://example.invalid/privacy"}));
    EXPECT_FALSE(Application::QuitRequested());
    // Starts at a value that Quit is not given, so the 3 below can only come from the handler. It
    // is checked right after Quit, so the handler has to run before Quit returns.
    int handled = -1;
    Application::SetQuitHandler([&](int code) { handled = code; });
    Application::Quit(3);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitExitCode(), 3);
    EXPECT_EQ(handled, 3);
    Application::Reset();
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
