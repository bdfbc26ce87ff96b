/*
 * Checks that ProcessReset::RunAll() returns the engine's process-wide services to the state of a
 * fresh process, and that the engine goes down before the other resets run. The first test
 * compares a text snapshot taken before a round of changes with one taken after the reset. The
 * second uses a probe reset registered here to see in which state the engine was when its turn
 * came.
 */
#include "engine/system/ProcessReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/physics/LayerMask.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "engine/system/Trace.h"
#include "engine/system/WebRequest.h"

namespace {

// A reset registered like any layer's: it notes whether the engine was still up when it ran.
std::vector<std::string> g_probe;
// Constructing the entry registers the function under its name, so RunAll() calls it and Names()
// lists it. It appends instead of overwriting, so being run twice would show as two lines.
const ProcessReset::Entry kProbe{
    "probe", [] { g_probe.push_back(Engine::IsBooted() ? "engine up" : "engine down"); }};

// Every engine service the game or a test changes, in one comparable text.
std::string Snapshot() {
    // Reads the generator's four state words; drawing a number instead would advance it and change
    // what is being compared.
    const Random::State r = Random::state();
    std::vector<std::string> urls = Application::OpenedURLs();
    return fmt::format(
        "engine booted {}\nscreen {}x{} at {}\napp {} {} {} {} {} urls [{}] quit {}\n"
        "prefs '{}' key {} unsaved {}\nrandom {} {} {} {}\nlog enabled {} captured {}\n"
        "trace enabled {}\ncursor {} {}\nlayer 8 '{}'\nweb sent {}",
        Engine::IsBooted(), Screen::width(), Screen::height(), Screen::dpi(),
        Application::platformName(), Application::version(), Application::identifier(),
        Application::persistentDataPath(), static_cast<int>(Application::internetReachability()),
        fmt::join(urls, ","), Application::QuitRequested(), Preferences::path(),
        Preferences::HasKey("key"), Preferences::HasUnsavedChanges(), r.s0, r.s1, r.s2, r.s3,
        Debug::IsLogEnabled(), Debug::Captured().size(), Trace::Enabled(), Cursor::visible(),
        static_cast<int>(Cursor::lockState()), LayerMask::LayerToName(8),
        WebRequest::SentUrls().size());
}

// Each test starts from the reset the test program runs before it: the state of a fresh process.
TEST(ProcessResetTest, PutsEveryEngineServiceBackAsAFreshProcessHasIt) {
    // Has to be taken before the first change, as it is the reference for the final comparison.
    const std::string fresh = Snapshot();

    Engine::Boot();
    Screen::SetResolution(800, 600);
    Screen::SetDpi(160);
    Application::SetPlatform(DevicePlatform::IPhone);
    Application::SetVersion("9.9");
    Application::SetRootPath("/tmp/elsewhere");
    Application::SetInternetReachability(NetworkAccess::Offline);
    Application::OpenURL("https://example.com");
    Preferences::SetInt("key", 1);
    Random::InitState(7);
    Debug::SetCapture(true);
    Debug::SetConsoleEnabled(false);
    Debug::Log("a line");
    Debug::SetLogEnabled(false);
    Trace::SetCapture(true);
    Cursor::visible(false);
    Cursor::lockState(CursorLock::Locked);
    LayerMask::SetLayerName(8, "Hero");
    WebRequest::Get("https://example.com/a");
    // Guards the last check: if Snapshot() did not notice the changes, the two texts would match
    // even without a reset.
    ASSERT_NE(Snapshot(), fresh);

    ProcessReset::RunAll();
    EXPECT_EQ(Snapshot(), fresh);
}

TEST(ProcessResetTest, TheEngineShutsDownBeforeAnyOtherReset) {
    // With the engine up at this point, "engine down" in the probe can only come from the reset.
    Engine::Boot();
    // Earlier resets have run the probe too, so its old lines are dropped before counting.
    g_probe.clear();
    ProcessReset::RunAll();
    EXPECT_EQ(g_probe, std::vector<std::string>{"engine down"});

    const std::vector<std::string> names = ProcessReset::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Engine");
    // Running the resets must not register them again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "probe"), 1);
}

}  // namespace
