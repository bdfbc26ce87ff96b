/*
 * Checks how a simulation profile is read from JSON, written back and looked up. Ad settings come
 * in layers: defaults, then a format's changes, then a unit's changes, and a lookup by format and
 * unit returns the combined result. Failed reads return nothing and put a message in the error
 * string, which the tests match by fragment. Several tests write temporary files, and two read
 * files from the source tree, so those files must be kept in step with the code.
 */
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ads/AdTypes.h"

namespace {

using nlohmann::json;
using platform::FetchOutcome;
using platform::LoadOutcome;
using platform::Profile;

// The changes touch each part of the profile with values unlike the defaults, since a field that
// was not written or not read would otherwise come back equal by luck.
TEST(Profile, WritesEveryFieldAndReadsItBack) {
    Profile p;
    p.device.androidId = "id-1";
    p.device.javaFailures["android.provider.Settings$Secure.getString"] = "java.lang.Oops: no";
    p.device.nativeAdsPlugin = platform::DeviceProfile::Plugin::NoInstance;
    auto& unit = p.ads.Unit("rewarded", "rw-1");
    unit.fill = {LoadOutcome::NoFill(), LoadOutcome::Error(2, "Network error."),
                 LoadOutcome::Fill()};
    unit.viewer.earnReward = false;
    // An emptied optional has to survive as empty. If the writer just left it out, the reader
    // could fill in the default icon and the comparison would fail.
    unit.native.icon.reset();
    p.ads.Format("banner").latency = 2;
    p.remoteConfig.server = {{"ads_config", "{\"a\":1}"}};
    // The third outcome is spelled out field by field: a failure whose task nevertheless
    // completes, so status, reason and task end must each be stored separately.
    p.remoteConfig.fetch = {FetchOutcome::Throttled(),
                            FetchOutcome::Success(),
                            {FetchOutcome::Status::Failure, FetchOutcome::Reason::Error,
                             FetchOutcome::TaskEnd::Completed}};
    p.attribution.attribution.costAmount = 0.25;
    p.attribution.sdkObject.reset();
    p.notifications.answer = platform::notifications::PermissionResult::DeniedAndDontAskAgain;
    p.review.launchResult = platform::review::ReviewErrorCode::NetworkError;

    std::string error;
    auto back = Profile::FromJson(p.ToJson(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
    // An untouched profile makes the same round trip, which covers the default value of the fields
    // that the first half overwrote.
    auto defaults = Profile::FromJson(Profile{}.ToJson(), &error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(*defaults, Profile{});
}

TEST(Profile, UnitsPatchTheirFormatAndFormatsPatchTheDefaults) {
    std::string error;
    auto p = Profile::FromJsonText(R"({"ads": {
        "defaults": {"latency": 1.5, "currency": "EUR"},
        "formats": {"interstitial": {"revenue_micros": 9000, "viewer": {"close_after": 7}}},
        "units": {"fa-1": {"format": "interstitial", "fill": ["no_fill", "fill"]},
                  "bn-1": {"viewer": {"click": true}}}}})",
                                   &error);
    ASSERT_TRUE(p) << error;
    // This unit combines all three layers: the currency comes from the defaults, the revenue and
    // closing time from the interstitial format, and the fill list from the unit itself.
    const auto& fa = p->ads.For("interstitial", "fa-1");
    EXPECT_EQ(fa.revenueMicros, 9000);
    EXPECT_EQ(fa.viewer.closeAfter, 7);
    EXPECT_EQ(fa.currency, "EUR");
    EXPECT_EQ(fa.fill, (std::vector<LoadOutcome>{LoadOutcome::NoFill(), LoadOutcome::Fill()}));
    // No entry exists for "fa-2", so the lookup falls back to the format's settings. The fill list
    // of "fa-1" must not leak into it.
    const auto& other = p->ads.For("interstitial", "fa-2");
    EXPECT_EQ(other.fill, std::vector<LoadOutcome>{LoadOutcome::Fill()});
    // The entry for "bn-1" names no format; the format given in the lookup is banner. Its viewer
    // patch sets only the click, and the other viewer fields keep their lower-layer values.
    const auto& bn = p->ads.For("banner", "bn-1");
    EXPECT_TRUE(bn.viewer.click);
    EXPECT_EQ(bn.viewer.closeAfter, 3.0);  // default, not the interstitial's
    EXPECT_EQ(bn.latency, 1.5);
}

TEST(Profile, NamesTheKeyAtFaultInItsErrors) {
    // Each pair holds a faulty text and a fragment its error must contain. Most fragments start
    // with the path to the value, with list positions in brackets, as in "ads.units.u.fill[0]".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"adz": {}})", "adz: unknown key"},
        {R"({"ads": {"init_latency": "soon"}})", "ads.init_latency: expected a number"},
        {R"({"ads": {"units": {"u": {"fill": ["maybe"]}}}})", "ads.units.u.fill[0]: expected"},
        {R"({"ads": {"units": {"u": {"fill": []}}}})", "ads.units.u.fill: expected a list"},
        {R"({"ads": {"formats": {"popup": {}}}})", "ads.formats.popup: unknown format"},
        {R"({"ads": {"defaults": {"format": "banner"}}})", "ads.defaults.format: unknown key"},
        {R"({"ads": {"defaults": {"revenue_micros": 1.5}}})", "expected a whole number"},
        {R"({"device": {"local_time_at_start": "2025-02-30T10:00:00"}})",
         "device.local_time_at_start: expected a local time"},
        {R"({"analytics": {"dependency_status": "fine"}})", "expected one of available,"},
        {R"({"remote_config": {"server": {"k": 1}, "fetch": ["lost"]}})",
         "remote_config.fetch[0]: expected"},
        {R"({"remote_config": {"server_file": "nowhere/remote.json"}})", "cannot open"},
        {R"({"review": {"launch": "later"}})", "review.launch: expected one of ok,"},
        {R"({"device": {"time_zone": "Nowhere/City"}})", "device.time_zone: unknown time zone"},
        {R"([1, 2])", "profile: expected an object"},
        {R"({"ads": )", "profile: invalid JSON: "},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Profile::FromJsonText(text, &error));
        // Searching for a fragment leaves the rest of the message free to change. The whole
        // message is printed when the search fails.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(Profile, ReadsTheServerFileBesideTheProfile) {
    const auto dir = std::filesystem::temp_directory_path() / "herocity_profile_test";
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the profile is loaded.
    std::ofstream(dir / "server.json") << R"({"ads_config": {"a": [1, 2]}, "custom_config": "x"})";
    std::ofstream(dir / "profile.json")
        << R"({"remote_config": {"server_file": "server.json", "server": {"custom_config": "y"}}})";
    std::string error;
    // The server file is named without a directory and is found next to the profile, whatever the
    // working directory of the test run.
    auto p = Profile::LoadFile((dir / "profile.json").string(), &error);
    // The directory is removed before the assertions, because a failing ASSERT returns from the
    // test at once and would leave it behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(p) << error;
    // A JSON object is kept as compact text, without the spaces of the source, while a string
    // value is kept without its quotes.
    EXPECT_EQ(p->remoteConfig.server.at("ads_config"), R"({"a":[1,2]})");
    EXPECT_EQ(p->remoteConfig.server.at("custom_config"), "y");  // inline entries win
}

// The profile and its server file are read within the nesting bound of 64 levels: a server
// text just under it is kept as its JSON text, one level more refuses the file, and so do
// numbers out of a double's range.
TEST(Profile, ServerTextsAreReadWithinTheNestingBound) {
    // Builds arrays inside one another: a depth of 2 gives "[[]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto dir = std::filesystem::temp_directory_path() / "herocity_profile_depth_test";
    std::filesystem::create_directories(dir);
    // Both files are rewritten on every call, so each case starts from its own pair of texts and
    // nothing remains of the previous one.
    auto load = [&](const std::string& profile, const std::string& server, std::string* error) {
        std::ofstream(dir / "server.json") << server;
        std::ofstream(dir / "profile.json") << profile;
        return Profile::LoadFile((dir / "profile.json").string(), error);
    };
    const std::string viaFile = R"({"remote_config": {"server_file": "server.json"}})";
    std::string error;
    // {"remote_config": {"server": {"k": ...}}} holds three levels around the text.
    auto inline64 =
        load(R"({"remote_config": {"server": {"k": )" + nested(61) + "}}}", "{}", &error);
    // 3 levels around the text plus 61 inside it make exactly 64, the deepest nesting still
    // accepted.
    ASSERT_TRUE(inline64) << error;
    EXPECT_EQ(inline64->remoteConfig.server.at("k"), nested(61));
    // In a server file only the outer object surrounds the text, so 1 + 63 reaches the same limit.
    // The file's depth is counted on its own, not added to the profile's.
    auto file64 = load(viaFile, R"({"k": )" + nested(63) + "}", &error);
    ASSERT_TRUE(file64) << error;
    EXPECT_EQ(file64->remoteConfig.server.at("k"), nested(63));
    // The first two cases reach 65 levels, 3 + 62 inline and 1 + 64 in the file. The third goes
    // far beyond and must end in the same message rather than in exhausted stack space.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"remote_config": {"server": {"k": )" + nested(62) + "}}}", "{}"},
        {viaFile, R"({"k": )" + nested(64) + "}"},
        {viaFile, R"({"k": )" + nested(50000) + "}"},
    };
    for (const auto& [profile, server] : refused) {
        EXPECT_FALSE(load(profile, server, &error));
        EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    }
    // The largest finite double is about 1.8e308, so 1e400 has no finite value. It is refused both
    // in a server text, which is only kept as text, and in a field of the profile itself.
    EXPECT_FALSE(load(viaFile, R"({"k": -1e400})", &error));
    EXPECT_NE(error.find("number overflow parsing '-1e400'"), std::string::npos) << error;
    EXPECT_FALSE(load(R"({"ads": {"init_latency": 1e400}})", "{}", &error));
    EXPECT_NE(error.find("number overflow parsing '1e400'"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(Profile, TheShippedDefaultFileIsTheDefaultProfile) {
    std::string error;
    // The macro must expand to a string literal, as it is joined to the path by literal
    // concatenation.
    auto p = Profile::LoadFile(HEROCITY_SOURCE_DIR "/platform/profiles/default.json", &error);
    ASSERT_TRUE(p) << error;
    // The file and the defaults in the code have to agree: changing one without the other fails
    // here.
    EXPECT_EQ(*p, Profile{});
    EXPECT_FALSE(Profile::LoadFile("/no/such/profile.json", &error));
    EXPECT_NE(error.find("cannot open profile"), std::string::npos);
}

TEST(Profile, TheDocumentedExampleReadsAndUsesEveryLayer) {
    std::ifstream in(HEROCITY_SOURCE_DIR "/platform/README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    // Only the first JSON block of the README is taken, so another one placed above it would be
    // read instead.
    const size_t start = readme.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // The opening fence with its newline is 8 characters long. The search for the closing fence
    // starts behind it, as it would otherwise find the opening one again.
    const size_t end = readme.find("```", start + 8);
    std::string error;
    auto p = Profile::FromJsonText(readme.substr(start + 8, end - start - 8), &error);
    ASSERT_TRUE(p) << error;
    // The values expected from here on are those written in the README example. An edit to the
    // example needs the same edit here.
    const platform::AdUnitProfile& inter =
        p->ads.For(platform::ads::kFormatInterstitial, "ca-app-pub-inter-high");
    EXPECT_EQ(inter.fill.size(), 3u);
    EXPECT_EQ(inter.adSourceName, "Mintegral");
    EXPECT_TRUE(inter.viewer.click);
    EXPECT_DOUBLE_EQ(inter.viewer.closeAfter, 3.0);  // from the defaults
    const platform::AdUnitProfile& rw =
        p->ads.For(platform::ads::kFormatRewarded, "ca-app-pub-rewarded");
    // The unit inherits this revenue from the rewarded format, while the lookups of the
    // interstitial above do not see that layer.
    EXPECT_EQ(rw.revenueMicros, 12345);  // from its format
    EXPECT_FALSE(rw.viewer.earnReward);
    EXPECT_DOUBLE_EQ(rw.viewer.closeAfter, 30.0);
    EXPECT_EQ(p->review.launchResult, platform::review::ReviewErrorCode::NetworkError);
    EXPECT_EQ(p->remoteConfig.fetch.size(), 2u);
    EXPECT_EQ(p->attribution.attribution.costAmount, 0.35);
}

}  // namespace
