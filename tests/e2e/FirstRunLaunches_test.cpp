// The built-in first run against launches of every shape the remote configuration can give:
// it reads the screens, so each ends in the gameplay scene with exit code 0.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

using Strings = std::vector<std::string>;

// A launch with a 1 s bar, an age step and three intro pages; each case patches it.
nlohmann::json BaseSplash() {
    return nlohmann::json::parse(R"({
      "loadIntro": true, "launchInter": true, "completeAdsType": "Inter", "timeoutMin": 1,
      "splashConfigs": [{"type": "AgeLeft"}, {"type": "Intro"}],
      "selectAgeConfig": {"adsType": "Native", "adsPosition": ["native_age"],
        "buttonType": "ScreenButton", "buttonPos": "Center", "nextTime": 30,
        "delayShowButtonTime": 1, "nextType": "AnyClick"},
      "introConfig": {"adsType": "Native",
        "adsPosition": ["native_intro_0", "native_intro_1", "native_intro_2"],
        "buttonType": "ScreenButton", "buttonPos": "Bottom", "delayShowButtonTime": 1,
        "nextTime": 1, "isAutoNext": false, "delayShowClose": 1, "tutorialCount": 3,
        "tipText": ["a", "b", "c", "d", "e"]}
    })");
}

struct LaunchCase {
    const char* name;
    const char* splashPatch;  // merged into BaseSplash(); null: no remote configuration file
    const char* profile;      // services profile, or null
    Strings taps;             // the objects the run tapped, in order (the start tap last)
    Strings funnel;           // the "fn_" events sent
};

Strings Age(const char* step, const char* button) {
    return {std::string("Canvas/Steps/") + step + "/Policy",
            std::string("Canvas/Steps/") + step + "/Buttons/" + button};
}

Strings Repeat(int times, const std::string& tap) {
    return Strings(static_cast<size_t>(times), "Canvas/Steps/Intro/Buttons/" + tap);
}

Strings Join(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Strings Pages(int from, int to, bool lastNext = true) {
    Strings events;
    for (int page = from; page <= to; ++page) {
        events.push_back("fn_onboarding_0" + std::to_string(page) + "_show");
        if (page < to || lastNext)
            events.push_back("fn_onboarding_0" + std::to_string(page) + "_next");
    }
    return events;
}

const Strings kStart = {"Canvas/Title/TapToStart"};
const Strings kLoaded = {"fn_loading_start", "fn_loading_end"};
const Strings kPolicy = {"fn_policy_show", "fn_policy_end"};

// The launch's taps: the built-in run's first step's (the gameplay scene's come in later steps).
Strings Taps(const std::string& out) {
    return StepTaps(out, 1);
}

TEST(FirstRunLaunches, TheBuiltInRunPlaysEveryLaunchToTheGameplayScene) {
    const LaunchCase cases[] = {
        {"no intro: the bar, then the menu",
         R"({"loadIntro": false})",
         nullptr,
         kStart,
         {"fn_loading_start"}},
        {"no steps listed", R"({"splashConfigs": []})", nullptr, kStart, {"fn_loading_start"}},
        {"intro first, then the right-hand age step that needs the policy",
         R"({"splashConfigs": [{"type": "Intro"}, {"type": "AgeRight"}],
             "selectAgeConfig": {"nextType": "ClickPolicy", "buttonType": "TextOnly",
                                 "buttonPos": "TopRight"},
             "introConfig": {"buttonType": "WithImage", "buttonPos": "BottomLeft"}})",
         nullptr,
         Join({Repeat(3, "WithImageBottomLeft"), Age("AgeRight", "TextOnlyTopRight"), kStart}),
         Join({kLoaded, Pages(1, 3), kPolicy})},
        // The second age step finds its policy ticked and its button shown.
        {"the age step twice around the intro",
         R"({"splashConfigs": [{"type": "AgeLeft"}, {"type": "Intro"}, {"type": "AgeLeft"}],
             "selectAgeConfig": {"buttonType": "WithImage", "buttonPos": "TopLeft"},
             "introConfig": {"buttonType": "ScreenButton", "buttonPos": "Center"}})",
         nullptr,
         Join({Age("AgeLeft", "WithImageTopLeft"),
               Repeat(3, "ScreenButtonCenter"),
               {"Canvas/Steps/AgeLeft/Buttons/WithImageTopLeft"},
               kStart}),
         Join({kLoaded, kPolicy, Pages(1, 3), kPolicy})},
        // Without a countdown the button stays on screen from page to page.
        {"five pages whose button shows at once",
         R"({"selectAgeConfig": {"buttonPos": "Bottom"},
             "introConfig": {"tutorialCount": 5, "nextTime": 0, "delayShowButtonTime": 0,
                             "buttonType": "TextOnly", "buttonPos": "BottomRight"}})",
         nullptr,
         Join({Age("AgeLeft", "ScreenButtonBottom"), Repeat(5, "TextOnlyBottomRight"), kStart}),
         Join({kLoaded, kPolicy, Pages(1, 5)})},
        {"pages that go on by themselves", R"({"introConfig": {"isAutoNext": true}})", nullptr,
         Join({Age("AgeLeft", "ScreenButtonCenter"), kStart}),
         Join({kLoaded, kPolicy, Pages(1, 3)})},
        {"pages after the first that go on by themselves at once",
         R"({"introConfig": {"isAutoNext": true, "nextTime": 0}})", nullptr,
         Join({Age("AgeLeft", "ScreenButtonCenter"), kStart}),
         Join({kLoaded, kPolicy, Pages(1, 3)})},
        {"the native chain after the last step", R"({"completeAdsType": "NA"})", nullptr,
         Join({Age("AgeLeft", "ScreenButtonCenter"),
               Repeat(3, "ScreenButtonBottom"),
               {"Canvas/NativeEnd/NativeFull_0/Close"},
               kStart}),
         Join({kLoaded, kPolicy, Pages(1, 3)})},
        // The fetch never ends: a 5 s wait, the 12 s fallback bar and the menu.
        {"a configuration that never arrives",
         nullptr,
         R"({"remote_config": {"fetch_latency": 1000}})",
         kStart,
         {}},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        HerocityProcess herocity;
        Strings args{"--fresh", "--trace", "t.jsonl"};
        if (c.splashPatch) {
            nlohmann::json splash = BaseSplash();
            splash.merge_patch(nlohmann::json::parse(c.splashPatch));
            nlohmann::json custom{{"Splash", splash}};
            if (splash["completeAdsType"] == "NA")
                custom["AdsConfig"] = nlohmann::json::parse(R"({"naInterConfigs": [
                    {"isEnabled": true, "pos": ["complete_all_step"],
                     "displayName": ["NativeFull_0"], "isAutoReload": false}]})");
            args.insert(
                args.end(),
                {"--remote-config",
                 herocity.Write("remote.json", nlohmann::json{{"custom_config", custom}}.dump())});
        }
        if (c.profile)
            args.insert(args.end(), {"--profile", herocity.Write("profile.json", c.profile)});
        HerocityRun run = herocity.Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_NE(run.out.find("scenes visited  scene_loading, scene_menu, scene_night"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(Taps(run.out), c.taps) << run.out;
        // Every tap landed on what it aimed at: nothing covered it.
        EXPECT_EQ(run.out.find("landed on"), std::string::npos) << run.out;
        EXPECT_EQ(FunnelEvents(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string())),
                  c.funnel);
    }
}

}  // namespace
}  // namespace e2e
