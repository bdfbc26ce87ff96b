// The full-screen native-ad plug-in as reached through the Java bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/javabridge/JavaBridge.h"
#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::javabridge;
using platform::testing::SimHarness;

// Records every listener call as "method unit" with its time; the paid call keeps its
// arguments.
struct Calls {
    // Note reads the clock and the thread through this pointer, so Plugin's constructor sets it
    // before it talks to the plug-in.
    SimHarness* h = nullptr;
    std::vector<std::pair<std::string, double>> log;
    JavaArgs lastPaid;
    // Clearing the log does not reset this flag, so it covers all calls since the start, including
    // those already removed from the log.
    bool onWorker = true;
    void Note(std::string what) {
        log.emplace_back(std::move(what), h->services->dispatcher().Now());
        onWorker = onWorker && !h->OnMainThread();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [n, t] : log) out.push_back(n);
        return out;
    }
    // Gives the time of the first entry with this name, or -1 if there is none. The expected times
    // in these tests are not negative, so a missing call fails the comparison.
    double At(const std::string& what) const {
        for (auto& [n, t] : log)
            if (n == what) return t;
        return -1;
    }
};

// Receives the plug-in's callbacks by method name through Invoke and writes them to a Calls it
// does not own, which must outlive it.
class Listener : public JavaProxy {
public:
    explicit Listener(Calls& calls) : JavaProxy(kAdCallbackListenerInterface), calls_(calls) {}
    JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
        if (method == "onPaidAdImpression") calls_.lastPaid = args;
        // get_if yields null when the first argument is not a string, so such a call is logged by
        // its method name alone, as is a call without arguments.
        const std::string* unit = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        calls_.Note(method + (unit ? " " + *unit : ""));
        return {};
    }

private:
    Calls& calls_;
};

// Logs the method name without a unit, which is why the tests look for plain "onAdClosed"
// whichever ad was on screen last.
class CloseListener : public JavaProxy {
public:
    explicit CloseListener(Calls& calls) : JavaProxy(kAdCloseListenerInterface), calls_(calls) {}
    JavaValue Invoke(const std::string& method, const JavaArgs&) override {
        calls_.Note(method);
        return {};
    }

private:
    Calls& calls_;
};

// Holds one session with the plug-in: the manager, the listeners and the log they share. The
// listeners refer to calls inside this very object, so it must not be copied or moved while they
// are in use.
struct Plugin {
    explicit Plugin(SimHarness& h) {
        calls.h = &h;
        JavaObjectPtr activity =
            JavaClass::Find(kPlayerClass)->GetStatic<JavaObjectPtr>("currentActivity");
        manager = JavaClass::Find(kNativeAdsManagerClass)->CallStatic<JavaObjectPtr>("getInstance");
        // Initialises the plug-in with the activity before a test can create an ad through the
        // manager.
        manager->Call("initializeSdk", activity);
    }
    JavaObjectPtr Create(const std::string& unit, const std::string& endUnit, int timeLeft,
                         bool endCard, int endTimeLeft) {
        // Both branches are made a JavaValue because the conditional needs one common type.
        // Without an end card an empty value takes the end listener's place, and the flag is
        // passed along as well.
        return manager->Call<JavaObjectPtr>("CreateNativeAdFullScreen", unit, endUnit, main,
                                            endCard ? JavaValue(JavaProxyPtr(end)) : JavaValue{},
                                            close, timeLeft, endCard, endTimeLeft);
    }
    // Declared before the listeners because members are initialised in order of declaration and
    // each listener binds a reference to this one.
    Calls calls;
    std::shared_ptr<Listener> main = std::make_shared<Listener>(calls);
    std::shared_ptr<Listener> end = std::make_shared<Listener>(calls);
    std::shared_ptr<CloseListener> close = std::make_shared<CloseListener>(calls);
    JavaObjectPtr manager;
};

// Gives the two units different latencies, revenues and viewer times, so that the timing of a show
// tells which ads took part. The main ad's viewer closes after 2 s and the end card's after 1 s.
Profile Units() {
    Profile p;
    AdUnitProfile& main = p.ads.Unit(ads::kFormatFullScreenNative, "fsna");
    main.latency = 0.4;
    main.revenueMicros = 25000;
    main.currency = "USD";
    main.precision = 1;
    main.adapterClassName = "sim.adapters.Native";
    main.viewer.closeAfter = 2;
    main.viewer.click = true;
    main.viewer.clickAfter = 1;
    AdUnitProfile& end = p.ads.Unit(ads::kFormatFullScreenNative, "fsna-end");
    end.latency = 0.6;
    end.revenueMicros = 5000;
    end.viewer.closeAfter = 1;
    return p;
}

TEST(NativeAdsPlugin, AnAdWithoutEndCardLoadsOnceShowsAndClosesExactlyOnce) {
    SimHarness h(Units());
    Plugin plugin(h);
    EXPECT_EQ(SimHarness::Traced("ad", "plugin_init").size(), 1u);
    JavaObjectPtr ad = plugin.Create("fsna", "", 5, false, 0);
    ad->Call("loadNativeAds");
    ad->Call("loadNativeAds");  // loading already: no second callback
    h.RunUntil(0.3);
    // The unit's latency is 0.4, so nothing may have arrived at 0.3.
    EXPECT_TRUE(plugin.calls.log.empty());
    h.RunUntil(1);
    EXPECT_EQ(plugin.calls.Names(), std::vector<std::string>{"onAdLoaded fsna"});
    ad->Call("loadNativeAds");  // loaded already: no second callback either
    // If the repeated call had started another load at 1, its answer would be due at 1.4, so
    // waiting until 2 would reveal it.
    h.RunUntil(2);
    EXPECT_EQ(plugin.calls.log.size(), 1u);

    plugin.calls.log.clear();
    const double shown = h.now;
    ad->Call("showNativeAds");
    h.RunUntil(shown + 10);
    // The whole list is compared, so an extra, missing or reordered call fails. The click is set
    // for 1 s into the show, which puts it before the close.
    EXPECT_EQ(
        plugin.calls.Names(),
        (std::vector<std::string>{"onAdOpened fsna", "onAdDisplayed fsna",
                                  "onPaidAdImpression fsna", "onAdClicked fsna", "onAdClosed"}));
    EXPECT_TRUE(plugin.calls.onWorker);
    // The plug-in's own time (5 s) outlasts the viewer's 2 s.
    EXPECT_NEAR(plugin.calls.At("onAdClosed"), shown + 5, 1e-9);
    // The size check guards the indexing below. std::get throws when the value has another type,
    // so these lines also check that the revenue arrives as int64_t and the precision as int.
    ASSERT_EQ(plugin.calls.lastPaid.size(), 5u);
    EXPECT_EQ(std::get<int64_t>(plugin.calls.lastPaid[1]), 25000);
    EXPECT_EQ(std::get<std::string>(plugin.calls.lastPaid[2]), "USD");
    EXPECT_EQ(std::get<int>(plugin.calls.lastPaid[3]), 1);
    EXPECT_EQ(std::get<std::string>(plugin.calls.lastPaid[4]), "sim.adapters.Native");
    // The show brings exactly one pause and one resume, in that order.
    EXPECT_EQ(h.Pauses(), (std::vector<bool>{true, false}));

    // The object is used up: a second show fails to display.
    plugin.calls.log.clear();
    ad->Call("showNativeAds");
    h.RunUntil(h.now + 1);
    EXPECT_EQ(plugin.calls.Names(), std::vector<std::string>{"onAdDisplayedFailed fsna"});
}

TEST(NativeAdsPlugin, TheEndCardFollowsTheMainAdUnlessSwitchedOff) {
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff);
        SimHarness h(Units());
        Plugin plugin(h);
        // Both plug-in times are 0, so the viewers' own times decide how long each ad stays.
        JavaObjectPtr ad = plugin.Create("fsna", "fsna-end", 0, true, 0);
        ad->Call("loadNativeAds");
        ad->Call("loadNativeAdsEndCard");
        h.RunUntil(1);
        EXPECT_EQ(plugin.calls.Names(),
                  (std::vector<std::string>{"onAdLoaded fsna", "onAdLoaded fsna-end"}));
        // The switch is turned after both ads have loaded, so the end card is left out even though
        // it is ready.
        if (switchedOff) ad->Call("setIsUsingEndCardNativeAds", false);
        plugin.calls.log.clear();
        const double shown = h.now;
        ad->Call("showNativeAds");
        h.RunUntil(shown + 5);
        const auto names = plugin.calls.Names();
        const bool endShown =
            std::find(names.begin(), names.end(), "onPaidAdImpression fsna-end") != names.end();
        EXPECT_EQ(endShown, !switchedOff);
        // The show as a whole closes once, not once for each ad in it.
        EXPECT_EQ(std::count(names.begin(), names.end(), "onAdClosed"), 1);
        // The show starts at 1. With the end card it closes at 1 + 2 + 1 = 4, without it at 1 + 2
        // = 3.
        EXPECT_NEAR(plugin.calls.At("onAdClosed"), shown + (switchedOff ? 2 : 3), 1e-9);
        if (endShown) {
            EXPECT_NEAR(plugin.calls.At("onAdDisplayed fsna-end"), shown + 2, 1e-9);
        }
    }
}

TEST(NativeAdsPlugin, CloseNativeEndsTheShowAtOnceWithItsOneClose) {
    SimHarness h(Units());
    Plugin plugin(h);
    JavaObjectPtr ad = plugin.Create("fsna", "", 10, false, 0);
    ad->Call("setShowingFakeNextView", true);
    ad->Call("loadNativeAds");
    h.RunUntil(1);
    ad->Call("showNativeAds");
    h.RunUntil(1.5);
    // This comes 0.5 s into a show whose plug-in time is 10 s, so the close at 1.5 can only stem
    // from this call. The repeated call must add no second one.
    ad->Call("closeNative");
    ad->Call("closeNative");
    // The plug-in's own time would run out at 1 + 10 = 11, so running to 20 also catches a late
    // close from that side.
    h.RunUntil(20);
    const auto names = plugin.calls.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "onAdClosed"), 1);
    EXPECT_NEAR(plugin.calls.At("onAdClosed"), 1.5, 1e-9);
    EXPECT_EQ(h.Pauses(), (std::vector<bool>{true, false}));
}

TEST(NativeAdsPlugin, FailedLoadsReportTheUnitAndMessageAndANewObjectTriesAgain) {
    Profile p = Units();
    // The outcomes are used up load by load for the unit, not for the object: the first object's
    // load gets no fill, and the second object's load gets the fill that follows.
    p.ads.Unit(ads::kFormatFullScreenNative, "fsna").fill = {LoadOutcome::NoFill(),
                                                             LoadOutcome::Fill()};
    SimHarness h(p);
    Plugin plugin(h);
    JavaObjectPtr first = plugin.Create("fsna", "", 0, false, 0);
    first->Call("loadNativeAds");
    h.RunUntil(1);
    JavaObjectPtr second = plugin.Create("fsna", "", 0, false, 0);
    second->Call("loadNativeAds");
    h.RunUntil(2);
    EXPECT_EQ(plugin.calls.Names(),
              (std::vector<std::string>{"onAdFailedToLoad fsna", "onAdLoaded fsna"}));
}

TEST(NativeAdsPlugin, AMissingPluginOrInstanceAndBadArgumentsAreReported) {
    {
        Profile p;
        p.device.nativeAdsPlugin = DeviceProfile::Plugin::Missing;
        SimHarness h(p);
        EXPECT_FALSE(JavaClass::Find(kNativeAdsManagerClass));
    }
    {
        Profile p;
        // Here the class is found and only the instance is null, so a caller has to check the two
        // separately.
        p.device.nativeAdsPlugin = DeviceProfile::Plugin::NoInstance;
        SimHarness h(p);
        EXPECT_EQ(JavaClass::Find(kNativeAdsManagerClass)->CallStatic<JavaObjectPtr>("getInstance"),
                  nullptr);
    }
    SimHarness h;
    Plugin plugin(h);
    // The constructor above has already made this call with a real activity, so it is the null
    // argument that is refused.
    EXPECT_THROW(plugin.manager->Call("initializeSdk", nullptr), JavaException);
    EXPECT_THROW(plugin.manager->Call("CreateNativeAdFullScreen", "fsna"), JavaException);
    // A close listener of the wrong interface is refused.
    EXPECT_THROW(plugin.manager->Call("CreateNativeAdFullScreen", "fsna", "", plugin.main, nullptr,
                                      plugin.main, 0, false, 0),
                 JavaException);
}

}  // namespace
